// Two country tunes for a ten-string guitar, which plays the melody in thirds over a strummed rhythm.
#include "content/sounds/Sounds.h"
#include "content/sounds/Synth.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace korvo::Sounds {
namespace {

using namespace Synth;

constexpr int kEighthsPerBar = 8;
constexpr int kVerses = 3;
constexpr float kRingOut = 3;  ///< s

struct Tune {
  const char* title;
  float keyHertz;
  float eighth;             ///< s
  std::string_view chords;  ///< one scale degree for each bar
  std::string_view melody;  ///< one character for each eighth: a scale degree from 1, or '.' to hold
  std::string_view strums;  ///< for each eighth of a bar: 'B' bass, 'x' chord, '.' rest

  float Length() const { return kVerses * chords.size() * kEighthsPerBar * eighth + kRingOut; }
  /// Steps of the major scale above the key note; may be negative.
  float Hertz(int step) const {
    constexpr int kSemitones[] = {0, 2, 4, 5, 7, 9, 11};
    int fromBelow = step + 21;
    const int octave = fromBelow / 7 - 3;
    return keyHertz * std::exp2(static_cast<float>(octave) + kSemitones[fromBelow % 7] / 12.f);
  }
};

/// A string is its harmonics, of which the higher die sooner.
void Pluck(Signal& out, float at, float hertz, float gain, float decay) {
  auto first = static_cast<size_t>(at * AudioClip::kRate);
  for (int harmonic = 1; harmonic <= 7; ++harmonic) {
    float fading = decay / (1 + 0.45f * (harmonic - 1));
    float turn = 2 * kPi * hertz * harmonic / AudioClip::kRate,
          keep = std::exp(-1 / (fading * AudioClip::kRate));
    Vec2 spin = Vec2(std::cos(turn), std::sin(turn)) * keep;
    Vec2 phase(gain * std::sin(harmonic * 0.7f) / harmonic, 0);
    size_t last = std::min(out.size(), first + static_cast<size_t>(fading * 6 * AudioClip::kRate));
    for (size_t i = first; i < last; ++i) {
      out[i] += phase.y;
      phase = {phase.x * spin.x - phase.y * spin.y, phase.x * spin.y + phase.y * spin.x};
    }
  }
}

void Strum(Signal& out, const Tune& tune, float at, int root, float gain, float decay) {
  for (int voice : {0, 2, 4, 7})
    Pluck(out, at + voice * 0.004f, tune.Hertz(root % 7 + voice - 7), gain, decay);
}

void Play(Signal& out, const Tune& tune) {
  Random hand(1);
  size_t eighths = tune.melody.size();
  for (size_t beat = 0; beat < kVerses * eighths; ++beat) {
    float at = beat * tune.eighth + hand.Range(0.f, 0.008f), touch = hand.Range(0.85f, 1.f);
    int root = tune.chords[beat % eighths / kEighthsPerBar] - '1';
    char strum = tune.strums[beat % kEighthsPerBar], note = tune.melody[beat % eighths];
    if (strum == 'B')
      Pluck(out, at, tune.Hertz(root - 14 + (beat % kEighthsPerBar ? 4 : 0)), 0.9f * touch, 0.55f);
    if (strum == 'x') Strum(out, tune, at, root, 0.2f * touch, 0.22f);
    if (note == '.') continue;

    size_t verse = beat / eighths;
    Pluck(out, at, tune.Hertz(note - '1'), 0.6f * touch, 0.6f);
    if (verse > 0) Pluck(out, at + 0.012f, tune.Hertz(note - '3'), 0.42f * touch, 0.6f);
    if (verse > 1) Pluck(out, at + 0.005f, tune.Hertz(note - '1') * 2.003f, 0.25f * touch, 0.45f);
  }
  Strum(out, tune, tune.Length() - kRingOut, 0, 0.5f, 0.9f);
}

}  // namespace

std::vector<ClipPtr> MenuMusic() {
  static const Tune kTunes[] = {
      {"Terra Vermelha", 293.66f, 0.27f, "11554151",
       "3.345.5.8.765...4.457.7.9.876.5.6.678.6.5.653.5.4.542.4.3.......", "B..xB.x."},
      {"Beira de Estrada", 329.63f, 0.22f, "14151451",
       "5.5.35.86.6.46.85.8.5.3.4.2.4...3.5.8.9.8.6.8.6.7.5.45.43.......", "B.xxB.xx"}};
  std::vector<ClipPtr> clips;
  for (const Tune& tune : kTunes)
    clips.push_back(Shot(tune.title, tune.Length(), 0.6f, [&tune](Signal& out) { Play(out, tune); }));
  return clips;
}

}  // namespace korvo::Sounds
