/*
 * Keeps the player in the room's voice channel and remembers whom they have muted. Start-up signs
 * in to the voice service; joining is a separate routine that logs in, subscribes to the client's
 * events and only then joins. From there the events keep the participant list up to date and apply
 * the stored mutes. Mutes are kept by user id, apart from the list, so they outlast a
 * participant's leaving or a change of channel.
 */
#include "online/voice/VoiceChat.h"

#include "online/voice/PermissionHelper.h"
#include "online/voice/VoiceRoom.h"
#include "platform/core/Log.h"
#include "platform/ui/Controls.h"

namespace korvo {
namespace {

constexpr Color kJoined{0, 1, 0, 1}, kLeft{1, 0, 0, 1};

}  // namespace

// Neither an empty code nor the no-room marker names a channel that can be joined.
bool IsVoiceChannel(const std::string& code) { return !code.empty() && code != VoiceRoom::kNoRoom; }

void VoiceChat::OnCreate() { Instance = this; }

void VoiceChat::OnStart() {
  if (VoiceRoom::IsOnline() && !Initialized) Start(StartUp());
}

Routine VoiceChat::StartUp() {
  VoiceClient* voice = VoiceClient::Shared();
  VoiceCall started = voice->Initialize();
  co_await started.Wait();
  if (!started.Ok()) {
    Log::Warning("The voice service did not start: {}", started.Error());
    co_return;
  }
  // A sign-in made earlier, for instance by the radio, is reused. Initialized is set only after
  // both steps, so a failed start can be tried again.
  if (!voice->IsSignedIn()) {
    VoiceCall signedIn = voice->SignInAnonymously();
    co_await signedIn.Wait();
    if (!signedIn.Ok()) co_return Log::Warning("No anonymous sign-in: {}", signedIn.Error());
    Log::Info("Signed in anonymously");
  }
  Initialized = true;
}

// Returns silently when there is no instance, no permission or no room to join.
void VoiceChat::JoinChannel(const std::string& displayName) {
  if (!Instance || !PermissionHelper::IsMicPermissionGranted()) return;
  if (IsVoiceChannel(VoiceRoom::Code()))
    Instance->Start(Instance->EJoinChannelAsync(displayName, VoiceRoom::Code()));
}

// Both texts are copies, because the routine runs on after its caller has returned.
Routine VoiceChat::EJoinChannelAsync(std::string displayName, std::string channel) {
  VoiceClient* voice = VoiceClient::Shared();
  // The bind can come before the start-up is through, and the log-in needs the service initialised.
  VoiceCall started = voice->Initialize();
  co_await started.Wait();
  if (!started.Ok()) co_return Log::Warning("The voice service did not start: {}", started.Error());
  // The radio may have logged in first; the client is shared, so its log-in serves here too.
  if (!voice->IsLoggedIn()) {
    VoiceCall login = voice->Login({displayName, 5});
    co_await login.Wait();
    if (!login.Ok()) co_return Log::Warning("No voice log-in: {}", login.Error());
    Log::Info("Logged in to the voice service as {}", displayName);
  }
  // Before the join, so that the joined event finds its handler.
  Subscribe();
  if (!IsVoiceChannel(channel)) co_return;
  VoiceCall joined = voice->JoinChannel(channel);
  co_await joined.Wait();
  if (!joined.Ok()) Log::Warning("Could not join the voice channel: {}", joined.Error());
}

// Joins can repeat, and adding the handlers again would run each of them twice per event.
void VoiceChat::Subscribe() {
  if (subscribed) return;
  subscribed = true;
  VoiceClient& voice = *VoiceClient::Shared();
  voice.onChannelJoined.Add(this, &VoiceChat::OnChannelJoined);
  voice.onChannelLeft.Add(this, &VoiceChat::OnChannelLeft);
  voice.onParticipantAdded.Add(this, &VoiceChat::OnParticipantAdded);
  voice.onParticipantRemoved.Add(this, &VoiceChat::OnParticipantRemoved);
}

void VoiceChat::OnChannelJoined(const std::string& channel) {
  VoiceClient& voice = *VoiceClient::Shared();
  if (status) status->color = kJoined;
  // The list is replaced by those present now, and each gets any stored mute. The microphone
  // starts closed until the talk button is pressed.
  participants = voice.Participants(channel);
  for (const VoiceParticipantPtr& participant : participants) ApplyMute(participant);
  voice.SetInputMuted(true);
  if (pxOuvir) pxOuvir->Owner().SetActive(true);
  if (pxFalar) pxFalar->Owner().SetActive(true);
  // A repeated join raises this again; the controls are wired once.
  if (controlsWired) return;
  controlsWired = true;
  if (pxOuvir) pxOuvir->onChanged.Add(this, &VoiceChat::SetSound);
  if (pxFalar) {
    pxFalar->onUp.Add(this, [this](const ui::PointerEvent&) { Mute(true); });
    pxFalar->onDown.Add(this, [this](const ui::PointerEvent&) { Mute(false); });
  }
}

// Only the list is emptied; muteds stays for the next join.
void VoiceChat::OnChannelLeft(const std::string&) {
  if (status) status->color = kLeft;
  participants.clear();
}

void VoiceChat::OnParticipantAdded(const VoiceParticipantPtr& participant) {
  // The list taken at the join may already hold this participant, so duplicates are kept out.
  if (std::ranges::find(participants, participant) == participants.end()) participants.push_back(participant);
  // Whoever this player muted stays muted when they come back.
  ApplyMute(participant);
}

void VoiceChat::OnParticipantRemoved(const VoiceParticipantPtr& participant) {
  std::erase(participants, participant);
}

// An unknown player counts as not muted. The lookup uses find, so asking adds no entry.
bool VoiceChat::IsPlayerMuted(const std::string& userID) {
  if (!Instance) return false;
  auto found = Instance->muteds.find(userID);
  return found != Instance->muteds.end() && found->second;
}

// Stored first, then applied to those present. Muting "7" while nobody of that name is here
// changes no voice, but the entry makes ApplyMute silence "7" on arrival.
void VoiceChat::MutePlayer(const std::string& userID, bool mute) {
  if (!Instance) return;
  Instance->muteds[userID] = mute;
  Instance->EMutePlayer(userID, mute);
}

// Matches the voice display name against the user id, so it reaches only players who logged in to
// the voice service under that id.
void VoiceChat::EMutePlayer(const std::string& userID, bool mute) {
  for (const VoiceParticipantPtr& participant : participants)
    if (!participant->IsSelf() && participant->DisplayName() == userID) participant->SetLocalMute(mute);
}

// Without an entry the participant is left as they are; an entry of false lifts the mute
// explicitly.
void VoiceChat::ApplyMute(const VoiceParticipantPtr& participant) const {
  auto found = muteds.find(participant->DisplayName());
  if (found != muteds.end() && !participant->IsSelf()) participant->SetLocalMute(found->second);
}

// Needs a log-in, while Mute below needs only an initialised service.
void VoiceChat::SetSound(bool on) {
  VoiceClient* voice = VoiceClient::Shared();
  if (!voice || !voice->IsInitialized() || !voice->IsLoggedIn()) return;
  if (SoundSwitchImage) SoundSwitchImage->sprite = on ? SoundON : SoundOFF;
  voice->SetOutputMuted(!on);
}

void VoiceChat::Mute(bool muted) {
  VoiceClient* voice = VoiceClient::Shared();
  if (!voice || !voice->IsInitialized()) return;
  Log::Info("{}", muted ? "Muted" : "Talking");
  voice->SetInputMuted(muted);
}

void VoiceChat::OnDestroy() {
  // A newer instance may have taken the place already, and then it must stay.
  if (Instance.Get() == this) Instance = nullptr;
  VoiceClient* voice = VoiceClient::Shared();
  if (!voice) return;
  if (voice->IsInitialized()) voice->LeaveAll();
  // The handlers are registered under this object; left in place, they would be called on it after
  // its destruction.
  voice->onChannelJoined.Remove(this);
  voice->onChannelLeft.Remove(this);
  voice->onParticipantAdded.Remove(this);
  voice->onParticipantRemoved.Remove(this);
}

}  // namespace korvo
