// The sound of the walker's steps, by the ground underfoot. Its object is at the feet.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace korvo {

class AudioSource;
class Character;

class Footsteps : public Component {
 public:
  Ref<AudioSource> audioSource;
  std::vector<ClipPtr> somTerra, somAsfalto;
  float stepDistance = 2;  ///< m
  float volumeMin = 0.4f, volumeMax = 0.7f;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void PlayStep();

  Ref<Character> cc;
  Vec3 lastPos;
  float dist = 0;  ///< m since the last step
};

}  // namespace korvo
