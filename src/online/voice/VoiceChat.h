// The room voice: everyone in a room talks in one channel named after the room's code, logged in under
// their own user id, so that the player list can find a voice by the id it knows. Push-to-talk on the
// talk button, a listen switch for everything incoming, and a per-player mute kept for this client.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/voice/VoiceClient.h"

namespace korvo {

namespace ui {
class Image;
class PointerArea;
class Toggle;
}  // namespace ui

class VoiceChat : public Component {
 public:
  static inline Ref<VoiceChat> Instance;
  /// The voice service was initialised in this process.
  static inline bool Initialized = false;

  Ref<ui::Image> status;  ///< green while in the channel, red after leaving it
  Ref<ui::PointerArea> pxFalar;
  Ref<ui::Toggle> pxOuvir;
  Ref<ui::Image> SoundSwitchImage;
  SpritePtr SoundON, SoundOFF;
  /// Players this client muted (true) or unmuted (false), by user id.
  std::map<std::string, bool> muteds;
  std::vector<VoiceParticipantPtr> participants;

  /// Called when the player's own networked truck binds, with its user id.
  static void JoinChannel(const std::string& displayName);
  static bool IsPlayerMuted(const std::string& userID);
  static void MutePlayer(const std::string& userID, bool mute);

  /// The listen switch.
  void SetSound(bool on);
  /// The talk button: true on release, false on press.
  void Mute(bool muted);
  void OnUserLoggedIn() {}
  void OnUserLoggedOut() {}

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  Routine StartUp();
  Routine EJoinChannelAsync(std::string displayName, std::string channel);
  void Subscribe();
  void OnChannelJoined(const std::string& channel);
  void OnChannelLeft(const std::string& channel);
  void OnParticipantAdded(const VoiceParticipantPtr& participant);
  void OnParticipantRemoved(const VoiceParticipantPtr& participant);
  void EMutePlayer(const std::string& userID, bool mute);
  void ApplyMute(const VoiceParticipantPtr& participant) const;

  bool subscribed = false, controlsWired = false;
};

/// A room code that names a channel: neither empty nor the "no room" mark.
bool IsVoiceChannel(const std::string& code);

}  // namespace korvo
