/*
 * Describes the sounds of a vehicle as recipes for the synth. Lasting sounds go through Loop and
 * single events through Shot, both of which cache by name and set the final peak. Gains within a
 * recipe therefore only balance its layers against each other.
 */
#include "content/sounds/Sounds.h"
#include "content/sounds/Synth.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"

namespace korvo::Sounds {
namespace {

using namespace Synth;

void Air(Signal& out, float at, float attack, float decay, float hertz) {
  // The hiss fills the whole clip, and Strike keeps it silent until `at`.
  Mix(out, LowPass(Hiss(out.size(), hertz, 0.9f), 7000),
      [=](float time) { return Strike(time - at, attack, decay); });
}

/// Heavy steel meeting steel.
void Clank(Signal& out, float at, float gain) {
  // Each row is pitch, decay and strength. The longest decay of 0.05 s rings for 0.35 s, so a
  // clank needs that much room before the clip ends, or its tail wraps to the start.
  const float kModes[][3] = {
      {74, 0.05f, 1}, {188, 0.04f, 0.7f}, {467, 0.05f, 0.4f}, {1130, 0.03f, 0.3f}, {2310, 0.02f, 0.2f}};
  for (auto [hertz, decay, share] : kModes) Ring(out, at, hertz, decay, gain * share);
}

}  // namespace

MixerGroup& VehicleGroup() {
  constexpr char kPath[] = "Mixer/Vehicle";
  if (MixerGroup* group = Assets::Load<MixerGroup>(kPath)) return *group;
  MixerGroup& group = Assets::Create<MixerGroup>(kPath);
  group.exposedDecibels = "attenuation";  // the truck-volume option sets it by that name
  return group;
}

ClipPtr ReverseAlarm() {
  return Loop("reverse alarm", 0.9f, 0.2f, [](Signal& out) {
    // 1120 Hz makes 1008 whole turns in 0.9 s, so the loop closes. The beep is gone by 0.42 s and
    // the rest is the pause.
    Tone(out, Steady(1120), {1, 0, 0.15f},
         [](float time) { return Clamp01(time / 0.01f) * Clamp01((0.42f - time) / 0.02f); });
  });
}

ClipPtr TyreRoll() {
  return Loop("tyres", 2, 0.4f, [](Signal& out) {
    Mix(out, LowPass(Hiss(out.size(), 140, 0.8f, 2), 600), 1);
    Mix(out, LowPass(Hiss(out.size(), 750, 1.2f, 3), 2000), 0.45f);
  });
}

ClipPtr TyreSkid() {
  return Loop("skid", 2, 0.4f, [](Signal& out) {
    // The pitch is also the seed, so the three narrow bands come from different noise. Higher ones
    // are weaker: 0.90, 0.60 and 0.44.
    for (float hertz : {780.f, 1170.f, 1590.f})
      Mix(out, Hiss(out.size(), hertz, 45.f, static_cast<int>(hertz)), 700 / hertz);
    Mix(out, Hiss(out.size(), 400, 1), 0.3f);
  });
}

ClipPtr Siren() {
  return Loop("siren", 2, 0.4f, [](Signal& out) {
    // One full sweep between 630 and 1270 Hz fills the 2 s; it averages 950 Hz, which gives 1900
    // whole turns.
    Tone(
        out, [](float time) { return 950 + 320 * Sine(time / 2); }, {1, 0.3f, 0.35f, 0.1f}, Steady(1));
  });
}

ClipPtr AirBrake() {
  return Shot("air brake", 0.6f, 0.3f, [](Signal& out) { Air(out, 0, 0.015f, 0.13f, 3600); });
}

ClipPtr HandbrakeOn() {
  return Shot("handbrake on", 1.1f, 0.4f, [](Signal& out) {
    Clank(out, 0, 0.25f);
    Air(out, 0.03f, 0.01f, 0.26f, 3000);
  });
}

ClipPtr HandbrakeOff() {
  return Shot("handbrake off", 0.7f, 0.25f, [](Signal& out) {
    Clank(out, 0, 0.4f);
    Air(out, 0.02f, 0.12f, 0.14f, 1900);
  });
}

ClipPtr AxleLift() {
  return Shot("axle lift", 1.8f, 0.3f, [](Signal& out) {
    Air(out, 0, 0.25f, 0.6f, 2400);
    Clank(out, 1.25f, 0.3f);
  });
}

ClipPtr Blinker(bool on) {
  // The two states need two names, or the cache would give both the same clip.
  return Shot(on ? "blinker tick" : "blinker tock", 0.06f, 0.22f, [on](Signal& out) {
    Ring(out, 0, on ? 1900 : 1350, 0.003f, 1);
    Ring(out, 0, on ? 620 : 480, 0.007f, 0.6f);
  });
}

ClipPtr GearShift() {
  return Shot("gear shift", 0.4f, 0.16f, [](Signal& out) {
    Clank(out, 0, 0.5f);
    Air(out, 0.02f, 0.01f, 0.05f, 3800);
  });
}

ClipPtr Hitch() {
  return Shot("hitch", 0.8f, 0.6f, [](Signal& out) {
    Clank(out, 0, 1);
    Clank(out, 0.14f, 0.55f);
  });
}

ClipPtr Crash() {
  return Shot("crash", 1.1f, 0.7f, [](Signal& out) {
    Random random(9);
    for (int piece = 0; piece < 26; ++piece) {
      // Squaring spreads the pieces out: the first gap is 0.6 ms and the last piece falls at 0.375
      // s. Later pieces may ring higher and are weaker.
      float at = piece * piece * 0.0006f, hertz = random.Range(90.f, 300.f + 110 * piece);
      Ring(out, at, hertz, random.Range(0.02f, 0.07f), 0.9f / (1 + piece * 0.3f));
    }
    Mix(out, Hiss(out.size(), 900, 0.5f), [](float time) { return 2 * Strike(time, 0.003f, 0.1f); });
    // Comes last so that the rings and the hiss are bent together.
    Saturate(out, 2);
  });
}

}  // namespace korvo::Sounds
