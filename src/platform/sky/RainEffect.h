// Falling rain and its sound, around whichever camera fills the window. Its object may stand anywhere.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

class AudioSource;
class ParticleEmitter;

class RainEffect : public Component {
 public:
  /// 0..1. At 0 nothing is seen or heard.
  float intensity = 0;
  /// The outdoor sound. Content may give one, to choose its clip or mixer group; otherwise one is made.
  Ref<AudioSource> sound;

 protected:
  void OnCreate() override;
  void OnLateFrame() override;
  void OnDisable() override;
  /// After the cameras have moved, before the particles do.
  int Order() const override { return 900; }

 private:
  void FollowCamera();

  Ref<ParticleEmitter> streaks;
  Vec3 lastEye;
};

}  // namespace korvo
