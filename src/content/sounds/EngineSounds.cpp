// Engines are built the way they sound: one pulse for each firing, sent through an exhaust pipe, with the
// knock of the combustion on top.
#include <fmt/core.h>

#include "content/sounds/Sounds.h"
#include "content/sounds/Synth.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace korvo::Sounds {
namespace {

using namespace Synth;

struct Character {
  const char* name;
  int cylinders;
  float pipe;                    ///< Hz, the exhaust's lowest resonance
  float knock;                   ///< how loud the combustion rattles
  float roughness;               ///< how much the cylinders differ
  std::vector<float> hornNotes;  ///< Hz
};

// The rows must stay in the order of EngineVoice, whose value is the index. The table is static
// because the synthesis lambdas keep a reference to a row after the caller has returned.
const Character& CharacterOf(EngineVoice voice) {
  static const Character kCharacters[] = {{"pickup", 6, 118, 0.26f, 0.16f, {400, 500}},
                                          {"van", 4, 150, 0.12f, 0.10f, {480}},
                                          {"classic", 6, 96, 0.50f, 0.36f, {262, 330}},
                                          {"rigid", 6, 84, 0.34f, 0.22f, {220, 278}},
                                          {"tractor", 8, 66, 0.22f, 0.42f, {156, 196, 234}}};
  return kCharacters[static_cast<int>(voice)];
}

/// `load` is 0..1. The engine fires for as long as `rpm` stays above a crawl.
void RunEngine(Signal& out, const Character& engine, const Shape& rpm, float load, const Shape& gain) {
  // Seeded from the engine's own figures, 6 * 100 + 118 = 718 for the pickup, so the same engine
  // gets the same cylinders in each of its sounds.
  Random random(engine.cylinders * 100 + static_cast<int>(engine.pipe));
  std::vector<float> strengths;
  strengths.reserve(engine.cylinders);
  // Each cylinder keeps one strength for the whole clip, which gives the beat its unevenness. With
  // the tractor's roughness of 0.42 they lie between 0.16 and 1.
  for (int i = 0; i < engine.cylinders; ++i)
    strengths.push_back(1 - engine.roughness * random.Range(0.f, 2.f));

  Signal pulses(out.size()), rattle(out.size());
  int firing = 0;
  // A four-stroke cylinder fires once in two turns, so firings are 120 / (rpm * cylinders) seconds
  // apart: 1/60 s for six cylinders at 1200 rpm. The limit of 60 rpm also keeps the divisor away
  // from zero.
  for (float time = 0; time < Seconds(out) - 0.002f && rpm(time) > 60;
       time += 120 / (rpm(time) * engine.cylinders)) {
    float strength = strengths[firing++ % engine.cylinders] * random.Range(0.9f, 1.1f) * gain(time);
    Add(pulses, time, 0.03f,
        [=](float t) { return strength * Strike(t, 0.0012f, Lerp(0.005f, 0.003f, load)); });
    // Takes `random` by reference, so that the noise moves on from sample to sample and differs
    // between firings.
    Add(rattle, time, 0.02f,
        [&](float t) { return strength * Strike(t, 0.0002f, 0.0026f) * random.Range(-1.f, 1.f); });
  }

  Signal exhaust = BandPass(pulses, engine.pipe, 1.6f);
  // The upper resonances gain more from load than the lowest, which makes a pulling engine
  // brighter. For the pickup's 118 Hz pipe they lie near 271 and 602 Hz.
  Mix(exhaust, BandPass(pulses, engine.pipe * 2.3f, 2.5f), Lerp(0.7f, 1.5f, load));
  Mix(exhaust, BandPass(pulses, engine.pipe * 5.1f, 3), Lerp(0.5f, 2.f, load));
  Mix(exhaust, BandPass(rattle, engine.pipe * 4, 1), Lerp(0.5f, 1.2f, load));
  Saturate(exhaust, Lerp(1.1f, 2.4f, load));

  Signal knock = BandPass(rattle, 1150, 2.2f);
  Mix(knock, BandPass(rattle, 2500, 3), 0.5f);
  knock = LowPass(knock, 4500);
  // Levelled apart from the exhaust and after its saturation, so `knock` sets the loudness
  // directly: 0.26 * 1.6 = 0.416 for the pickup at full load.
  Normalise(knock, engine.knock * Lerp(1.2f, 1.6f, load));
  Mix(out, exhaust, 1);
  Mix(out, knock, 1);
}

}  // namespace

ClipPtr Engine(EngineVoice voice, bool loaded) {
  const Character& engine = CharacterOf(voice);
  // `loaded` becomes a load of 0 or 1. At 1200 rpm a full cycle takes 0.1 s, so the 2 s loop holds
  // 20 whole cycles and its seam falls between two of them.
  return Loop(
      fmt::format("{} engine{}", engine.name, loaded ? " pulling" : ""), 2, loaded ? 0.6f : 0.45f,
      [&engine, loaded](Signal& out) { RunEngine(out, engine, Steady(kEngineLoopRpm), loaded, Steady(1)); });
}

ClipPtr Starter(EngineVoice voice) {
  const Character& engine = CharacterOf(voice);
  return Shot(fmt::format("{} starter", engine.name), 1.5f, 0.55f, [&engine](Signal& out) {
    // Goes from 0 at 0.7 s to 1 at 0.95 s, as the engine takes over from the starter. The speed
    // moves from 170 rpm to the falling line, which is at 710 by then and at 600 when the clip
    // ends.
    auto caught = [](float time) { return Smooth((time - 0.7f) / 0.25f); };
    RunEngine(
        out, engine, [=](float time) { return Lerp(170, 900 - 200 * time, caught(time)); }, 0.6f,
        [=](float time) { return Lerp(0.45f, 1, caught(time)); });
    Tone(
        out, [](float time) { return 420 * Smooth(time / 0.15f) + 55 * Sine(8.5f * time); },
        {1, 0.6f, 0.5f, 0.2f}, [=](float time) { return 0.12f * (1 - caught(time)); });
  });
}

ClipPtr EngineStop(EngineVoice voice) {
  const Character& engine = CharacterOf(voice);
  return Shot(fmt::format("{} stopping", engine.name), 1.4f, 0.45f, [&engine](Signal& out) {
    // The speed drops to 60 rpm after about 1.08 s, where the firing ends; the rest of the 1.4 s
    // is left for the sound to die away.
    RunEngine(
        out, engine, [](float time) { return 620 - 520 * time; }, 0,
        [](float time) { return 1 - 0.7f * time; });
  });
}

ClipPtr Horn(EngineVoice voice) {
  const Character& engine = CharacterOf(voice);
  // The notes are whole numbers of hertz, so each completes whole cycles in the 1 s loop and joins
  // up at the seam.
  return Loop(fmt::format("{} horn", engine.name), 1, 0.55f, [&engine](Signal& out) {
    for (float note : engine.hornNotes)
      Tone(out, Steady(note), {0.7f, 1, 0.9f, 0.7f, 0.55f, 0.4f, 0.3f, 0.2f, 0.12f}, Steady(1));
    Saturate(out, 1.8f);
  });
}

ClipPtr EngineBrake() {
  return Loop("engine brake", 2, 0.5f, [](Signal& out) {
    static const Character kOpenValves{"", 3, 175, 0.8f, 0.1f};
    // At 1680 rpm the 2 s loop holds 28 whole cycles, so a change to the factor should keep that
    // number whole.
    RunEngine(out, kOpenValves, Steady(kEngineLoopRpm * 1.4f), 1, Steady(1));
  });
}

ClipPtr TurboWhistle() {
  return Shot("turbo whistle", 1.1f, 0.35f, [](Signal& out) {
    auto flutter = [](float time) {
      // The phase advances at 17 - 8 * time, from 17 down to 8.2 at the end, so the flutter slows
      // as it fades. The tone and the hiss share this curve and pulse together.
      return Strike(time, 0.03f, 0.35f) * (0.6f + 0.4f * Sine(17 * time - 4 * time * time));
    };
    Tone(
        out, [](float time) { return 1500 + 1900 * std::exp(-time / 0.45f); }, {1, 0.15f}, flutter);
    Mix(out, Hiss(out.size(), 3200, 2), flutter);
  });
}

}  // namespace korvo::Sounds
