/*
 * Builds sounds as buffers of float samples. Loop keeps one clip per name and gives it a recipe
 * that fills the buffer and then sets its peak; Shot wraps a recipe in fades and passes it on to
 * Loop. Recipes layer sounds by adding into the buffer, while the filters take a signal and return
 * the changed one.
 */
#include "content/sounds/Synth.h"

#include <map>

#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace korvo::Synth {
namespace {

constexpr float kRate = AudioClip::kRate;

/// Runs a filter round the ring, after a run-up over the ring's end that settles its state.
template <class Filter>
Signal RoundTheRing(Signal signal, Filter filter) {
  // Only the state left in the filter counts here; the output is dropped. Signals shorter than
  // half a second are run through whole.
  for (size_t i = signal.size() - std::min<size_t>(signal.size(), AudioClip::kRate / 2); i < signal.size();
       ++i)
    filter(signal[i]);
  for (float& sample : signal) sample = filter(sample);
  return signal;
}

}  // namespace

ClipPtr Loop(const std::string& name, float seconds, float level, std::function<void(Signal&)> make) {
  static std::map<std::string, ClipPtr> clips;
  // The name is the whole key: a later call with another length, level or recipe still gets the
  // first clip.
  ClipPtr& clip = clips[name];
  if (!clip) {
    clip = AudioClip::Lazy(name, seconds, [level, make = std::move(make)](Signal& signal) {
      make(signal);
      Normalise(signal, level);
    });
  }
  return clip;
}

ClipPtr Shot(const std::string& name, float seconds, float level, std::function<void(Signal&)> make) {
  return Loop(name, seconds, level, [seconds, make = std::move(make)](Signal& out) {
    Signal raw(out.size());
    make(raw);
    Mix(out, raw, [seconds](float time) {
      // Rises over 1 ms and falls over the last 15% of the clip, at most 0.5 s: a 0.6 s clip fades
      // for 0.09 s.
      return Clamp01(time / 0.001f) * Smooth((seconds - time) / std::min(seconds * 0.15f, 0.5f));
    });
  });
}

float Seconds(const Signal& signal) { return signal.size() / kRate; }

float Sine(float turns) { return std::sin(2 * kPi * (turns - std::floor(turns))); }

float Strike(float time, float attack, float decay) {
  // A negative time clamps to 0, so a shape shifted by `time - at` stays silent until `at`.
  return time < attack ? Clamp01(time / attack) : std::exp((attack - time) / decay);
}

Signal Noise(size_t length, int seed) {
  Random random(seed);
  Signal noise(length);
  for (float& sample : noise) sample = random.Range(-1.f, 1.f);
  return noise;
}

Signal LowPass(Signal signal, float hertz) {
  // Two equal smoothing stages in a row. At a tenth of the sample rate `share` is 0.47, so one
  // input of 1 moves `first` to 0.47 and `second` to 0.22.
  float share = 1 - std::exp(-2 * kPi * hertz / kRate), first = 0, second = 0;
  return RoundTheRing(std::move(signal), [&](float input) {
    first += (input - first) * share;
    return second += (first - second) * share;
  });
}

Signal BandPass(Signal signal, float hertz, float sharpness) {
  float g = std::tan(kPi * hertz / kRate), damping = 1 / sharpness, band = 0, low = 0;
  return RoundTheRing(std::move(signal), [&](float input) {
    float passed = (band + g * (input - low)) / (1 + g * (g + damping));
    low += 2 * g * passed;
    band = 2 * passed - band;
    // The damping factor holds the gain at `hertz` to 1, however sharp the band.
    return passed * damping;
  });
}

Signal Hiss(size_t length, float hertz, float sharpness, int seed) {
  Signal hiss = BandPass(Noise(length, seed), hertz, sharpness);
  Normalise(hiss, 1);
  return hiss;
}

void Normalise(Signal& signal, float peak) {
  // Starts above zero so that a silent signal does not divide by zero.
  float loudest = 1e-9f;
  for (float sample : signal) loudest = std::max(loudest, std::abs(sample));
  for (float& sample : signal) sample *= peak / loudest;
}

void Saturate(Signal& signal, float drive) {
  Normalise(signal, drive);
  for (float& sample : signal) sample = std::tanh(sample);
}

void Mix(Signal& into, const Signal& signal, float gain) { Mix(into, signal, Steady(gain)); }

void Mix(Signal& into, const Signal& signal, const Shape& gain) {
  for (size_t i = 0; i < into.size(); ++i) into[i] += signal[i] * gain(i / kRate);
}

void Add(Signal& into, float at, float seconds, const Shape& wave) {
  auto first = static_cast<size_t>(std::max(at, 0.f) * kRate);
  // Wraps past the end: in a 2 s ring, a wave of 0.3 s from 1.9 s puts its last 0.2 s at the
  // start.
  for (size_t i = 0; i < seconds * kRate; ++i) into[(first + i) % into.size()] += wave(i / kRate);
}

void Tone(Signal& into, const Shape& hertz, const std::vector<float>& harmonics, const Shape& gain) {
  double turns = 0;
  for (size_t i = 0; i < into.size(); ++i) {
    float time = i / kRate, sample = 0;
    for (size_t k = 0; k < harmonics.size(); ++k)
      sample += harmonics[k] * Sine(static_cast<float>(turns) * (k + 1));
    into[i] += sample * gain(time);
    // Summing the pitch keeps the phase unbroken while it changes. Whole turns can be dropped
    // because harmonics are whole multiples of it.
    turns = std::fmod(turns + static_cast<double>(hertz(time)) / kRate, 1);
  }
}

void Ring(Signal& into, float at, float hertz, float decay, float gain) {
  Add(into, at, decay * 7, [=](float time) { return gain * Sine(hertz * time) * std::exp(-time / decay); });
}

}  // namespace korvo::Synth
