// Plays clips, heard from the main camera. It keeps time the same way with or without a sound device.
#pragma once

#include <optional>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Component.h"

namespace korvo {

/// What a mixer group does to the sound of its sources besides its fader.
enum class MixerEffect {
  None,
  /// A two-way radio: only the middle of the voice band is left, lightly overdriven.
  Radio,
};

/// A fader that sources share.
class MixerGroup : public Asset {
 public:
  static constexpr float kSilence = -80;  ///< dB

  float decibels = 0;  ///< -80 is silence; may be above 0
  float muffle = 0;    ///< 0..1, how much of the treble is taken away
  MixerEffect effect = MixerEffect::None;
  Ref<MixerGroup> parent;
  /// The name under which `decibels` can be set by a caller that knows only names, such as "Volume".
  std::string exposedDecibels;

  /// Sets an exposed parameter, clamped to -80..20 dB; false, and nothing changes, for an unknown name.
  bool SetParameter(std::string_view name, float value);
  std::optional<float> Parameter(std::string_view name) const;
};

class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  ClipPtr clip;  ///< read at Play
  float volume = 1, pitch = 1;
  bool loop = false;
  bool playOnEnable = false;
  bool positional = false;
  float minDistance = 3, maxDistance = 150;  ///< m: full volume within the first, silent beyond the second
  float muffle = 0;                          ///< 0..1, added to the group's
  Ref<MixerGroup> group;

  /// From the start. Does nothing while the source is not live; disabling it stops it.
  void Play();
  void Stop();
  void Pause();
  void Resume();
  /// Plays another clip over whatever is playing.
  void PlayOneShot(ClipPtr shot, float gain = 1);
  /// True while the clip or a one-shot sounds.
  bool IsPlaying() const;
  /// Seconds into the clip; 0 once it has ended.
  double Position() const;
  void Seek(double seconds);

  struct State;
  State& Internal() const { return *state; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::unique_ptr<State> state;
};

}  // namespace korvo
