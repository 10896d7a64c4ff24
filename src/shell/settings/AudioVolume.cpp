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
  vehicleSlider->onChanged.Add(this, &AudioVolume::SetVehicleVolume);
}

void AudioVolume::SetVehicleVolume(float volume) {
  for (MixerGroup* group : engineSoundGroups)
    if (group) group->decibels = -20 + 28.2f * std::sqrt(Clamp01(volume));
  Store::SetFloat(kVolumeKey, volume);
}

}  // namespace korvo
