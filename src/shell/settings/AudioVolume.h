// The slider for the volume of the player's truck.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/ui/Controls.h"

namespace korvo {

class AudioVolume : public Component {
 public:
  std::vector<Ref<MixerGroup>> engineSoundGroups;
  std::string parameterName = "attenuation";  ///< the one that the groups expose for their level
  Ref<ui::Slider> vehicleSlider;

  /// 0..1; even 0 is not silence.
  void SetVehicleVolume(float volume);

 protected:
  void OnStart() override;
};

}  // namespace korvo
