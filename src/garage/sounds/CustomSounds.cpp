/*
 * Swaps the clips in a truck's sound slots for audio files and puts the earlier clips back on
 * request. A picked file goes from OnFilePicked through LoadAudioClip, Accepts and ApplyClip,
 * while a path stored before enters at LoadAudioClip shortly after the start. Start and stop clips
 * live in the vehicle's startStopClips; the other slots keep theirs in an audio source. Loads
 * finish later, so latestRequest numbers them by slot and a load whose number is outdated is
 * dropped.
 */
#include "garage/sounds/CustomSounds.h"

#include <filesystem>

#include "platform/core/Text.h"
#include "platform/dynamics/VehicleSounds.h"
#include "platform/services/FilePicker.h"
#include "platform/storage/Store.h"
#include "vehicle/cab/VehicleExtras.h"

namespace korvo {
namespace {

constexpr double kMebibyte = 1 << 20;
constexpr double kLargestWav = 2 * kMebibyte;

/// Bytes; none for anything but a file.
std::optional<double> SizeOf(const std::string& path) {
  std::error_code error;
  auto size = std::filesystem::file_size(path, error);
  return error ? std::nullopt : std::optional(static_cast<double>(size));
}

bool IsSlot(int index) { return index >= 0 && index < CustomSounds::kSlotCount; }

}  // namespace

CustomSounds::AudioType CustomSounds::GetAudioTypeFromPath(const std::string& path) {
  std::string extension = Text::Lower(std::filesystem::path(path).extension().string());
  using enum AudioType;
  return extension == ".mp3" ? Mpeg : extension == ".wav" ? Wav : extension == ".ogg" ? OggVorbis : None;
}

void CustomSounds::OnStart() {
  if (!vc) vc = Get<Vehicle>();
  extras = Get<VehicleExtras>();
  After(0.1, [this] { Initialise(); });
}

void CustomSounds::Initialise() {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // Noted before the stored file is loaded over it, or RestoreOriginal would bring back the
    // custom clip.
    originalClips[slot] = ClipIn(slot);
    if (std::string key = GetFullPrefsKey(keys[slot]); Store::Has(key))
      LoadAudioClip(Store::GetString(key), slot, false);
  }
  if (AudioSource* starter = UsualSource(kStart)) starter->minDistance = 5;
}

AudioSource* CustomSounds::UsualSource(int index) const {
  // The two sources held by extras are looked up first, so they are found even when the vehicle
  // has no sounds.
  if (index == kTurbo) return extras ? extras->turbineSound : nullptr;
  if (index == kEngineBrake) return extras ? extras->engineBrakeSound : nullptr;
  if (!vc || !vc->sounds || !IsSlot(index)) return nullptr;
  const VehicleSounds& sounds = *vc->sounds;
  if (index == kEngine) return sounds.engineSources[VehicleSounds::kEngine];
  if (index == kHorn) return sounds.otherSources[VehicleSounds::kHorn];
  if (index == kReverse) return sounds.otherSources[VehicleSounds::kReverseBeep];
  // Only kStart and kStop get this far, and they share one source.
  return sounds.startStopSource;
}

AudioSource* CustomSounds::SourceOf(int index) const {
  // Listed in the order of Slot, which serves as the index. Without a source of its own, start or
  // stop gives null here, and ApplyClip then changes only startStopClips.
  AudioSource* const own[] = {ligar, desligar, motor, turbine, buzina, freioMotor, marchaRe};
  return own[index] || index <= kStop ? own[index] : UsualSource(index);
}

ClipPtr CustomSounds::ClipIn(int index) const {
  if (!IsSlot(index)) return nullptr;
  if (index <= kStop) return vc && vc->sounds ? vc->sounds->startStopClips[index] : nullptr;
  return SourceOf(index) ? SourceOf(index)->clip : nullptr;
}

void CustomSounds::ApplyClip(ClipPtr clip, int index) {
  if (!IsSlot(index)) return;
  if (index <= kStop && vc && vc->sounds) vc->sounds->startStopClips[index] = clip;
  if (AudioSource* source = SourceOf(index)) source->clip = std::move(clip);
}

void CustomSounds::RestoreOriginal(int index) {
  if (!IsSlot(index)) return;
  // A load started as request 3 now finds 4 in its callback and stops there, so it can't cover the
  // restored clip.
  ++latestRequest[index];
  if (originalClips[index]) ApplyClip(originalClips[index], index);
}

void CustomSounds::LoadSound(int index) {
  FilePicker::Pick("audio/*", false, this, [this, index](const std::vector<std::string>& paths) {
    if (!paths.empty()) OnFilePicked(paths.front(), index);
  });
}

void CustomSounds::OnFilePicked(std::string path, int index) {
  if (path.empty() || !IsSlot(index)) return;
  // The scheme has to go before the size is read, since std::filesystem would take it as part of
  // the path.
  if (std::string_view scheme = "file://"; path.starts_with(scheme)) path.erase(0, scheme.size());
  auto size = SizeOf(path);
  AudioType type = GetAudioTypeFromPath(path);
  if (!size) return OnAudioError.Raise("Arquivo não encontrado");
  if (*size > maxFileSizeMB * kMebibyte)
    return OnAudioError.Raise("Áudio muito grande!\nMáx: " + Text::Short(maxFileSizeMB) + "MB");
  // Comes on top of the general limit: at the default of 5 MB, a 3 MB WAV is refused here while a
  // 3 MB OGG goes on.
  if (type == AudioType::Wav && *size > kLargestWav)
    return OnAudioError.Raise("WAV muito pesado!\nUse OGG (recomendado)");
  // Only a warning: there is no return, so the MP3 is still loaded.
  if (type == AudioType::Mpeg) OnAudioError.Raise("MP3 pode dar problema em loop.\nPrefira OGG.");
  LoadAudioClip(path, index, true);
}

void CustomSounds::LoadAudioClip(const std::string& path, int index, bool remember) {
  if (GetAudioTypeFromPath(path) == AudioType::None) return OnAudioError.Raise("Formato não suportado");
  if (!SizeOf(path)) return OnAudioError.Raise("Arquivo salvo não existe mais");
  // The path is captured by value, because the caller's string may be gone when the clip arrives.
  AudioClip::Load(path, this, [=, this, request = ++latestRequest[index]](ClipPtr clip) {
    // The number is compared first, so an outdated load ends silently and Accepts raises no error
    // for it.
    if (request != latestRequest[index] || !Accepts(clip)) return;
    ApplyClip(std::move(clip), index);
    if (!remember) return;
    Store::SetString(GetFullPrefsKey(keys[index]), path);
    Store::SetString("CustomSounds_LastDir", std::filesystem::path(path).parent_path());
    Store::Save();
  });
}

bool CustomSounds::Accepts(const ClipPtr& clip) const {
  if (!clip)
    OnAudioError.Raise("Erro ao carregar áudio");
  else if (clip->Length() > maxAudioLength)
    OnAudioError.Raise("Áudio muito longo!\nMáx: " + Text::Short(maxAudioLength) + "s");
  else if (clip->Frames() <= 0)
    OnAudioError.Raise("Erro no áudio (samples inválidos)");
  else
    return true;
  return false;
}

}  // namespace korvo
