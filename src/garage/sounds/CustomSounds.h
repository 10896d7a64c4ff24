// Replaces a truck's sounds with audio files of the player's own. Only their paths are kept, by truck model.
#pragma once

#include <array>

#include "platform/audio/AudioSource.h"

namespace korvo {

class Vehicle;
class VehicleExtras;

class CustomSounds : public Component {
 public:
  enum Slot { kStart, kStop, kEngine, kTurbo, kHorn, kEngineBrake, kReverse, kSlotCount };
  enum class AudioType { None, Mpeg, Wav, OggVorbis };
  static constexpr const char* keys[kSlotCount] = {
      "StartSoundPath", "StopSoundPath",        "engineSoundPath", "turbineSoundPath",
      "hornSoundPath",  "engineBrakeSoundPath", "rearSoundPath"};
  static AudioType GetAudioTypeFromPath(const std::string& path);

  Ref<Vehicle> vc;
  Ref<VehicleExtras> extras;
  /// Optional; they take the clips in place of the truck's usual sources.
  Ref<AudioSource> ligar, desligar, motor, turbine, buzina, freioMotor, marchaRe;
  float maxFileSizeMB = 5;
  float maxAudioLength = 15;  ///< s
  /// A refusal or a warning, for the player.
  Event<const std::string&> OnAudioError;

  /// Lets the player pick a file.
  void LoadSound(int index);
  /// The path is stored only once the file has proved usable.
  void OnFilePicked(std::string path, int index);
  void ApplyClip(ClipPtr clip, int index);
  /// Also gives up a load that is on its way.
  void RestoreOriginal(int index);
  std::string GetFullPrefsKey(const std::string& key) const { return Owner().name + "_" + key; }
  /// The truck's usual source for a slot, if it has one.
  AudioSource* UsualSource(int index) const;
  ClipPtr ClipIn(int index) const;

 protected:
  void OnStart() override;

 private:
  void Initialise();
  AudioSource* SourceOf(int index) const;
  void LoadAudioClip(const std::string& path, int index, bool remember);
  bool Accepts(const ClipPtr& clip) const;

  std::array<ClipPtr, kSlotCount> originalClips;
  std::array<int, kSlotCount> latestRequest{};
};

}  // namespace korvo
