/*
 * Moves, emits and removes an emitter's particles once per late frame. Particles live in world
 * space, so they do not follow the emitter after birth.
 */
#include "platform/render/Particles.h"

#include "platform/render/LiveList.h"

namespace korvo {

void ParticleEmitter::OnEnable() {
  LiveList<ParticleEmitter>::Add(this);
  if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
  LiveList<ParticleEmitter>::Remove(this);
  Stop();
  particles.clear();
  lastPosition.reset();
}

void ParticleEmitter::OnLateFrame() {
  float seconds = Time::Delta();
  // Older particles move before Emit runs, because Emit advances each newcomer by its own part of
  // the frame.
  for (Particle& particle : particles) Advance(particle, seconds);
  if (playing && settings.rate > 0)
    Emit(seconds);
  else
    lastPosition.reset();
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= 1; });
}

void ParticleEmitter::Advance(Particle& particle, float seconds) const {
  // Dividing by the drag term slows a particle without ever reversing it, however long the frame:
  // drag 2 over 0.5 s halves the velocity.
  particle.velocity = (particle.velocity + settings.acceleration * seconds) / (1 + settings.drag * seconds);
  particle.position += particle.velocity * seconds;
  particle.age += seconds / std::max(settings.lifetime, 1e-3f);
}

void ParticleEmitter::Emit(float seconds) {
  constexpr float kLongestTrail = 10;  // m in one frame; further is a teleport
  Vec3 position = Owner().Position();
  Quat rotation = Owner().Rotation();
  // Points back to where the emitter was last frame; zero on the first frame after a pause, so no
  // trail bridges the gap.
  Vec3 trail = lastPosition.value_or(position) - position;
  if (Length(trail) > kLongestTrail) trail = {};
  lastPosition = position;

  owed += settings.rate * seconds;
  int count = std::min(TruncateToInt(owed), settings.limit - static_cast<int>(particles.size()));
  // Only the fraction carries over. At 20 per second and 0.016 s frames, 0.32 is owed per frame,
  // so the fourth reaches 1.28, emits one and keeps 0.28. Births refused by the limit are dropped,
  // not saved for a burst.
  owed -= std::floor(owed);
  for (int i = 0; i < count; ++i) {
    // Births are spread over the frame, so a fast emitter leaves a stream and not puffs.
    float earlier = (i + random.Value()) / count;
    Vec3 offset = Vec3{random.Value(), random.Value(), random.Value()} - 0.5f;
    // The square root spreads directions evenly across the cone instead of crowding them at its
    // axis.
    float tilt = settings.spread * kDegToRad * std::sqrt(random.Value());
    float around = random.Range(0.f, 2 * kPi);
    Vec3 direction{std::sin(tilt) * std::cos(around), std::sin(tilt) * std::sin(around), std::cos(tilt)};
    Particle particle{.position = position + trail * earlier + rotation * (offset * settings.area),
                      .velocity = rotation * direction * (settings.speed * random.Range(0.85f, 1.15f)),
                      .roll = random.Range(0.f, 2 * kPi)};
    Advance(particle, seconds * earlier);
    particles.push_back(particle);
  }
}

}  // namespace korvo
