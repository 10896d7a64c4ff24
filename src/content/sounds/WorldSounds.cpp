/*
 * Describes the sounds of places, weather, footsteps and the interface as recipes for the synth.
 * The helpers scatter or swell many small sounds over the length of the buffer, and the clip
 * functions layer them. Looped recipes keep their pitches and rhythms to whole cycles per loop, so
 * that the end meets the start.
 */
#include <fmt/core.h>

#include "content/sounds/Sounds.h"
#include "content/sounds/Synth.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace korvo::Sounds {
namespace {

using namespace Synth;

void Drops(Signal& out, int count, float lowest, float highest, float decay, float gain) {
  Random random(count);
  for (int drop = 0; drop < count; ++drop) {
    float at = random.Range(0.f, Seconds(out)), hertz = random.Range(lowest, highest);
    // Cubing makes loud drops rare: a draw of 0.5 gives an eighth of `gain`. Tails that pass the
    // end wrap to the start.
    Ring(out, at, hertz, decay, gain * std::pow(random.Value(), 3.f));
  }
}

/// Wind or far traffic, which swells `swells` times in the loop.
void Murmur(Signal& out, float hertz, int swells, float gain) {
  // Fits whole swells to the loop: 2 in 12 s is one every 6 s. The strength moves between 0.4 and
  // 1 times `gain`, and `swells` also seeds the noise.
  float rate = swells / Seconds(out);
  Mix(out, LowPass(Hiss(out.size(), hertz, 0.7f, swells), hertz * 3),
      [=](float time) { return gain * (0.7f + 0.3f * Sine(rate * time)); });
}

void Birds(Signal& out, int songs, float gain) {
  Random random(songs);
  for (int song = 0; song < songs; ++song) {
    float at = random.Range(0.f, Seconds(out)), hertz = random.Range(2200.f, 4200.f),
          glide = random.Range(-5000.f, 5000.f);
    float length = random.Range(0.06f, 0.16f), loudness = gain * random.Range(0.3f, 1.f);
    for (int note = random.Range(2, 6); note > 0; --note, at += length * 1.6f)
      Add(out, at, length, [=](float time) {
        // The first sine is half a turn over the note, so it starts and ends silent. The pitch
        // moves by twice `glide * time`: from 3000 Hz, a glide of 5000 reaches 4000 Hz after 0.1
        // s.
        return loudness * Sine(time / length / 2) * Sine((hertz + glide * time) * time);
      });
  }
}

void Crickets(Signal& out, float gain) {
  auto cricket = [&](float hertz, float chirps) {
    Tone(out, Steady(hertz), {1}, [=](float time) {
      // The first factor opens the chirp where its sine passes 0.3 and is full from 0.8; the
      // second cuts it into 32 pulses a second. In a 12 s loop 2 and 1.5 chirps a second both come
      // out whole.
      return gain * Clamp01(Sine(chirps * time) * 2 - 0.6f) * Clamp01(Sine(32 * time));
    });
  };
  cricket(4300, 2);
  cricket(3850, 1.5f);
}

}  // namespace

ClipPtr FuelPump() {
  return Loop("fuel pump", 2, 0.25f, [](Signal& out) {
    Tone(out, Steady(60), {0.3f, 0.5f, 0.15f, 0.2f}, Steady(0.6f));
    Mix(out, Hiss(out.size(), 700, 1.5f), [](float time) { return 0.7f + 0.2f * Sine(7 * time); });
    // Eight ticks 0.25 s apart fill the 2 s, so the gap over the seam equals the others.
    for (int tick = 0; tick < 8; ++tick) Ring(out, tick * 0.25f, 1700, 0.004f, 0.4f);
  });
}

ClipPtr WaterJet() {
  return Loop("water jet", 2, 0.3f, [](Signal& out) {
    Mix(out, LowPass(Hiss(out.size(), 3400, 0.6f), 8000), 1);
    Tone(out, Steady(95), {0.1f, 0.12f, 0.05f}, Steady(0.5f));
  });
}

ClipPtr RainOnCab() {
  return Loop("rain on the cab", 4, 0.35f, [](Signal& out) {
    Murmur(out, 600, 1, 0.4f);
    Drops(out, 1100, 300, 1500, 0.003f, 0.8f);
  });
}

ClipPtr Ambience(Place place, bool night) {
  // Indexed by the value of Place, so the order must match it. The name must tell place and time
  // apart, as it is the key of the cache.
  const char* kNames[] = {"city", "countryside", "highway"};
  return Loop(fmt::format("{} by {}", kNames[static_cast<int>(place)], night ? "night" : "day"), 12,
              night ? 0.14f : 0.2f, [=](Signal& out) {
                bool country = place == Place::Countryside;
                Murmur(out, country ? 420 : 130, 2, country ? 0.4f : 1);
                if (!country) Murmur(out, place == Place::City ? 520 : 800, 3, night ? 0.15f : 0.5f);
                if (night)
                  Crickets(out, country ? 0.2f : 0.06f);
                else
                  Birds(out, country ? 14 : 4, country ? 0.35f : 0.15f);
              });
}

ClipPtr Footstep(bool sand, int variant) {
  return Shot(
      fmt::format("step on {} {}", sand ? "sand" : "asphalt", variant), 0.25f, 0.3f, [=](Signal& out) {
        Ring(out, 0, 85 + 9.f * variant, 0.018f, sand ? 0.4f : 1);
        // The variant shifts the pitch and seeds the noise, so the steps differ in grain as well.
        Mix(out, LowPass(Hiss(out.size(), (sand ? 1700 : 950) + 130.f * variant, 0.9f, variant), 4000),
            [sand](float time) {
              // Sand is one slow swell; asphalt is a sharp tap with a second at half strength 0.07
              // s later.
              return sand ? Strike(time, 0.03f, 0.05f)
                          : Strike(time, 0.002f, 0.012f) + 0.5f * Strike(time - 0.07f, 0.004f, 0.015f);
            });
      });
}

ClipPtr Click() {
  return Shot("click", 0.08f, 0.18f, [](Signal& out) {
    Ring(out, 0, 880, 0.009f, 1);
    Ring(out, 0, 1760, 0.004f, 0.4f);
  });
}

}  // namespace korvo::Sounds
