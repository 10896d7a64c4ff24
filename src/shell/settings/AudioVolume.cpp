/*
 * Restores the stored slider position, converts it into a level for the engine's mixer groups and
 * stores each new position.
 */
#include "shell/settings/AudioVolume.h"

#include "platform/storage/Store.h"

namespace korvo {
namespace {

constexpr char kVolumeKey[] = "VehicleVolume";

}  // namespace

void AudioVolume::OnStart() {
  float volume = Store::GetFloat(kVolumeKey, 0.75f);
  vehicleSlider->Set(volume);
  SetVehicleVolume(volume);
  // Added last, so that the Set above does not reach the handler.
  vehicleSlider->onChanged.Add(this, &AudioVolume::SetVehicleVolume);
}

void AudioVolume::SetVehicleVolume(float volume) {
  // 0 gives -20, 0.25 gives -5.9 and 1 gives 8.2; the root makes the lower part of the slider act
  // fastest.
  float level = -20 + 28.2f * std::sqrt(Clamp01(volume));  // dB; even 0 is not silence
  for (MixerGroup* group : engineSoundGroups)
    if (group) group->SetParameter(parameterName, level);
  Store::SetFloat(kVolumeKey, volume);
}

}  // namespace korvo
