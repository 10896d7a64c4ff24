// Smoke, dust, spray and the like, thrown along the object's forward axis.
#pragma once

#include "platform/core/Random.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace korvo {

struct ParticleSettings {
  float rate = 20;                         ///< per second
  float lifetime = 1;                      ///< s
  float speed = 1;                         ///< m/s
  float spread = 15;                       ///< degrees off the axis
  Vec3 area;                               ///< m, the box they start in
  Vec3 acceleration;                       ///< m/s^2, in the world
  float drag = 0;                          ///< 1/s
  float startSize = 0.2f, endSize = 0.6f;  ///< m
  float stretch = 0;                       ///< s of travel drawn as a streak
  float clearance = 0;                     ///< m around a camera within which none are drawn
  Color startColor, endColor = kWhite.WithAlpha(0);
  TexturePtr look;       ///< a soft dot when empty
  bool glowing = false;  ///< adds light instead of taking the daylight's
  int limit = 200;
};

class ParticleEmitter : public Component {
 public:
  struct Particle {
    Vec3 position, velocity;  ///< in the world
    float age = 0;            ///< share of the lifetime, 0..1
    float roll = 0;           ///< radians
  };

  ParticleSettings settings;
  bool playOnEnable = true;

  void Play() { playing = true; }
  /// Those in the air live on.
  void Stop() { playing = false; }
  bool IsPlaying() const { return playing; }
  const std::vector<Particle>& Particles() const { return particles; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;
  /// After whatever moves the emitter late in the frame.
  int Order() const override { return 1000; }

 private:
  void Advance(Particle& particle, float seconds) const;
  void Emit(float seconds);

  bool playing = false;
  std::vector<Particle> particles;
  std::optional<Vec3> lastPosition;
  float owed = 0;  ///< the fraction of a particle left over from earlier frames
  Random random{reinterpret_cast<uintptr_t>(this)};  ///< its own, so looks never change how the game plays
};

}  // namespace korvo
