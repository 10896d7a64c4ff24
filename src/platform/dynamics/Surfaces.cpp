/*
 * Holds the table of ground properties and the shared dust switches, and raises dust behind the
 * last two wheels in the vehicle's list. WheelDust looks up each wheel's ground every frame, then
 * either stops its emitter or sets the rate and colour and plays it.
 */
#include "platform/dynamics/Surfaces.h"

#include "platform/render/Particles.h"

namespace korvo {
namespace {

constexpr float kDustSpeed = 2;      ///< m/s, below which nothing is raised
constexpr float kMostDustRate = 14;  ///< puffs a second from one wheel

ParticleEmitter& AddEmitter(Wheel& wheel) {
  Object& object = wheel.Owner().AddChild("Dust", {0, -0.6f * wheel.settings.radius, -wheel.settings.radius},
                                          Euler(-60, 180, 0));
  auto& emitter = object.Add<ParticleEmitter>();
  emitter.settings = {.lifetime = 1.6f,
                      .speed = 1.2f,
                      .spread = 35,
                      .drag = 1,
                      .startSize = 0.6f,
                      .endSize = 2.6f,
                      .limit = 30};
  return emitter;
}

}  // namespace

SurfacePreset& SurfacePreset::Shared() {
  static SurfacePreset preset;
  return preset;
}

const Surface& SurfacePreset::Of(Ground ground) {
  // Indexed by the value of Ground, so the rows must keep the order of that enum.
  static const Surface kSurfaces[] = {
      {},                                                   // asphalt
      {0.78f, 0.018f, 1.2f, {0.66f, 0.42f, 0.28f, 0.35f}},  // dirt
      {0.65f, 0.035f, 0.4f, {0.52f, 0.47f, 0.30f, 0.2f}},   // grass
      {0.62f, 0.06f, 1.5f, {0.83f, 0.73f, 0.54f, 0.35f}},   // sand
  };
  return kSurfaces[static_cast<int>(ground)];
}

void WheelDust::OnFrame() {
  const auto& wheels = Host().wheels;
  const SurfacePreset& preset = SurfacePreset::Shared();
  for (size_t i = 0; i < std::min(wheels.size(), std::size(emitters)); ++i) {
    // Counts back from the end: of six wheels, it takes 5 and then 4.
    Wheel& wheel = *wheels[wheels.size() - 1 - i];
    const Surface& surface = SurfacePreset::Of(wheel.Surface());
    // Slip is added to the tread's speed, so a locked wheel that slides still raises dust.
    float speed = std::abs(wheel.Spin()) * wheel.settings.radius + wheel.SlipSpeed();
    if (!preset.emitParticles || preset.itsRaining || !wheel.Grounded() || surface.dustRate == 0 ||
        speed < kDustSpeed) {
      if (emitters[i]) emitters[i]->Stop();
      continue;
    }
    // Made on first need, so a vehicle that stays on asphalt never gets one.
    if (!emitters[i]) emitters[i] = AddEmitter(wheel);
    ParticleSettings& settings = emitters[i]->settings;
    // On sand, the cap is reached at about 9.3 m/s.
    settings.rate = std::min(surface.dustRate * speed, kMostDustRate);
    settings.startColor = surface.dustColor;
    settings.endColor = surface.dustColor.WithAlpha(0);
    emitters[i]->Play();
  }
}

}  // namespace korvo
