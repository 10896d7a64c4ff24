// The sound designer's kit. Everything treats a signal as a ring, so that what is made loops without a click.
#pragma once

#include <string>

#include "platform/audio/AudioClip.h"

namespace korvo::Synth {

using Signal = std::vector<float>;
/// A value by time in seconds.
using Shape = std::function<float(float time)>;

/// The clip of this name, made by `make` from silence and brought to a peak of `level`.
ClipPtr Loop(const std::string& name, float seconds, float level, std::function<void(Signal&)> make);
/// The same, with both ends eased to silence.
ClipPtr Shot(const std::string& name, float seconds, float level, std::function<void(Signal&)> make);

float Seconds(const Signal& signal);
float Sine(float turns);
/// Rises over `attack` seconds and then dies away with the time constant `decay`.
float Strike(float time, float attack, float decay);

Signal Noise(size_t length, int seed);
Signal LowPass(Signal signal, float hertz);
Signal BandPass(Signal signal, float hertz, float sharpness);
/// Noise around one pitch, with a peak of 1.
Signal Hiss(size_t length, float hertz, float sharpness, int seed = 1);
void Normalise(Signal& signal, float peak);
/// Rounds the peaks off, which adds grit.
void Saturate(Signal& signal, float drive);

void Mix(Signal& into, const Signal& signal, float gain);
void Mix(Signal& into, const Signal& signal, const Shape& gain);
/// Adds `wave` for `seconds`, starting at `at`; its time starts at 0.
void Add(Signal& into, float at, float seconds, const Shape& wave);
/// Adds a tone with the given strengths of its harmonics. To loop, it must make a whole number of turns.
void Tone(Signal& into, const Shape& hertz, const std::vector<float>& harmonics, const Shape& gain);
/// Adds a struck thing ringing at one pitch.
void Ring(Signal& into, float at, float hertz, float decay, float gain);

inline Shape Steady(float value) {
  return [value](float) { return value; };
}

}  // namespace korvo::Synth
