// The cab's two-way radio: push-to-talk, a speaker switch and a connection lamp over the room's voice
// channel, with the other players' voices played through the radio's own mixer group. An end beep plays
// when the talk button is let go, if the radio-beep setting allows it.
#pragma once

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/storage/Variable.h"
#include "platform/voice/VoiceClient.h"

namespace korvo {

namespace ui {
class Image;
class PointerArea;
class Toggle;
}  // namespace ui

class KorvoPX : public Component {
 public:
  static inline Ref<KorvoPX> Current;
  static inline bool BeepEnabled = true;

  Ref<BoolVariable> _pxBeep;
  Ref<MixerGroup> mixer;
  Ref<ui::Image> isConnected;  ///< green while logged in to the voice service, red otherwise
  Ref<ui::PointerArea> pxFalar;
  Ref<ui::Toggle> pxOuvir;
  Ref<ui::Image> SoundSwitchImage;
  SpritePtr SoundON, SoundOFF;
  Ref<AudioSource> beepAudioSource;
  ClipPtr endBeep;
  std::string exposedParam = "Volume";
  std::string guid;  ///< the display name of the voice log-in

  /// Starts the radio under the player's user id; called when the own networked truck binds.
  void ConnectVoiceChat(const std::string& displayName);
  void SetSound(bool on);
  /// The talk button: true on release, false on press.
  void Mute(bool muted);
  static void PlayEndBeep();
  void EnableBeep(bool enabled);
  void SyncFalando(bool) {}
  void SetupSession(const std::string& channel);

 protected:
  void OnCreate() override;
  void OnStep() override;
  void OnDestroy() override;

 private:
  Routine EConnectVoiceChat();
  Routine ESetupSession(std::string channel);
  void SetMixerVolume(float decibels);

  bool controlsWired = false;
};

/// Routes every remote voice of the radio's channel through the radio's mixer group.
class WalkieTalkieEffect {
 public:
  static inline Ref<MixerGroup> Mixer;

  static void SetupParticipants(const std::string& channel);
  static void OnParticipantAdded(const VoiceParticipantPtr& participant);
};

}  // namespace korvo
