/*
 * Runs the cab radio as a chain of waits: start the voice service, sign in, log in, join the
 * room's channel, then tap the other voices into the radio's mixer group. A failed step logs a
 * warning and ends the chain. The controls act on the voice client that VoiceChat uses as well, so
 * muting and log-in are shared between the two. Voices already in the channel and those that come
 * later go through the same tap method.
 */
#include "online/voice/KorvoPX.h"

#include "online/voice/PermissionHelper.h"
#include "online/voice/VoiceChat.h"
#include "online/voice/VoiceRoom.h"
#include "platform/core/Log.h"
#include "platform/ui/Controls.h"

namespace korvo {
namespace {

constexpr Color kConnected{0, 1, 0, 1}, kDisconnected{1, 0, 0, 1};

/// The taps' sources, which go with the radio.
Ref<Object> tapHolder;

}  // namespace

void KorvoPX::OnCreate() {
  // Without a stored setting the current BeepEnabled stands. The holder made below must exist
  // before any voice is tapped.
  EnableBeep(_pxBeep ? _pxBeep->Value() : BeepEnabled);
  if (_pxBeep) _pxBeep->onChanged.Add(this, &KorvoPX::EnableBeep);
  Current = this;
  tapHolder = Object::Create("Radio voices");
}

void KorvoPX::EnableBeep(bool enabled) {
  BeepEnabled = enabled;
  Log::Info("PX Beep: {}", enabled);
}

void KorvoPX::PlayEndBeep() {
  if (!BeepEnabled || !Current) return;
  if (Current->beepAudioSource && Current->endBeep) Current->beepAudioSource->PlayOneShot(Current->endBeep);
}

void KorvoPX::SetMixerVolume(float decibels) {
  if (mixer) mixer->SetParameter(exposedParam, decibels);
}

// The name is kept before the routine starts, because the log-in reads it from guid much later.
void KorvoPX::ConnectVoiceChat(const std::string& displayName) {
  guid = displayName;
  Start(EConnectVoiceChat());
}

Routine KorvoPX::EConnectVoiceChat() {
  if (VoiceRoom::IsOnline()) {
    SetMixerVolume(0);
    if (!controlsWired) {  // the truck binds again after every reconnection
      controlsWired = true;
      if (pxOuvir) pxOuvir->onChanged.Add(this, &KorvoPX::SetSound);
      if (pxFalar) {
        pxFalar->onUp.Add(this, [this](const ui::PointerEvent&) { Mute(true); });
        pxFalar->onDown.Add(this, [this](const ui::PointerEvent&) { Mute(false); });
      }
    }
    // Either voice feature may get here first, so each asks for initialisation itself and waits
    // for the answer.
    VoiceCall started = VoiceClient::Shared()->Initialize();
    co_await started.Wait();
    if (!started.Ok()) co_return Log::Warning("The voice service did not start: {}", started.Error());
  }
  const std::string& code = VoiceRoom::Code();
  // Asked again after the wait: this is reached when the radio starts offline and also when the
  // room went offline meanwhile. The controls are then switched off along with the radio.
  if (!VoiceRoom::IsOnline()) {
    Owner().SetActive(false);
    for (Component* control : {static_cast<Component*>(pxOuvir.Get()), static_cast<Component*>(pxFalar.Get()),
                               static_cast<Component*>(isConnected.Get())})
      if (control) control->Owner().SetActive(false);
    co_return;
  }
  // Joined even when the room voice logged in first: then the join answers again, and both hear it.
  if (IsVoiceChannel(code) && PermissionHelper::IsMicPermissionGranted()) SetupSession(code);
}

void KorvoPX::SetupSession(const std::string& channel) { Start(ESetupSession(channel)); }

// The channel is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
Routine KorvoPX::ESetupSession(std::string channel) {
  VoiceClient& voice = *VoiceClient::Shared();
  if (!voice.IsSignedIn()) {
    VoiceCall signedIn = voice.SignInAnonymously();
    co_await signedIn.Wait();
    if (!signedIn.Ok()) co_return Log::Warning("No anonymous sign-in: {}", signedIn.Error());
  }
  // Skipped when the room voice has logged in already; that log-in and its name are then used.
  if (!voice.IsLoggedIn()) {
    VoiceCall login = voice.Login({guid, 5});
    co_await login.Wait();
    if (!login.Ok()) co_return Log::Warning("No voice log-in: {}", login.Error());
  }
  VoiceCall joined = voice.JoinChannel(channel);
  co_await joined.Wait();
  if (!joined.Ok()) co_return Log::Warning("The radio could not join the channel: {}", joined.Error());
  if (voice.IsLoggedIn()) {
    if (pxFalar) pxFalar->Owner().SetActive(true);
    if (pxOuvir) pxOuvir->Owner().SetActive(true);
  }
  // Removed first, so a second session does not register the handler twice. Only handlers added
  // under this object go; VoiceChat's stay.
  voice.onParticipantAdded.Remove(this);
  voice.onParticipantAdded.Add(this, &WalkieTalkieEffect::OnParticipantAdded);
  // The microphone stays closed until the talk button is pressed.
  voice.SetInputMuted(true);
  // Set before the participants are walked, since each new source takes its group from here.
  WalkieTalkieEffect::Mixer = mixer;
  WalkieTalkieEffect::SetupParticipants(channel);
}

// Before log-in the switch has no effect, not even on its picture. Off mutes the client's output
// and also drops the mixer parameter to silence, as the tapped voices play through that group; on
// puts it back to 0 decibels.
void KorvoPX::SetSound(bool on) {
  VoiceClient* voice = VoiceClient::Shared();
  if (!voice || !voice->IsInitialized() || !voice->IsLoggedIn()) return;
  if (SoundSwitchImage) SoundSwitchImage->sprite = on ? SoundON : SoundOFF;
  voice->SetOutputMuted(!on);
  SetMixerVolume(on ? 0 : MixerGroup::kSilence);
}

void KorvoPX::Mute(bool muted) {
  VoiceClient* voice = VoiceClient::Shared();
  if (!voice || !voice->IsInitialized()) return;
  Log::Info("{}", muted ? "Muted" : "Talking");
  voice->SetInputMuted(muted);
}

void KorvoPX::OnStep() {
  VoiceClient* voice = VoiceClient::Shared();
  if (voice && voice->IsInitialized() && isConnected)
    isConnected->color = voice->IsLoggedIn() ? kConnected : kDisconnected;
}

void KorvoPX::OnDestroy() {
  if (_pxBeep) _pxBeep->onChanged.Remove(this);
  if (tapHolder) tapHolder->Destroy();
  VoiceClient* voice = VoiceClient::Shared();
  if (!voice) return;
  voice->onParticipantAdded.Remove(this);
  // Both complete at once, also on a dead connection.
  if (voice->IsInitialized() && voice->IsLoggedIn()) {
    voice->LeaveAll();
    voice->Logout();
  }
}

// Picks up those who were in the channel before the handler was added. A channel that is not
// active is skipped.
void WalkieTalkieEffect::SetupParticipants(const std::string& channel) {
  VoiceClient* voice = VoiceClient::Shared();
  if (!voice || !voice->IsInitialized()) return;
  std::vector<std::string> active = voice->ActiveChannels();
  if (std::ranges::find(active, channel) == active.end()) return;
  for (const VoiceParticipantPtr& participant : voice->Participants(channel)) OnParticipantAdded(participant);
}

// The player's own voice is left out, and a voice already tapped is not tapped again, since the
// event and the walk above can both deliver the same participant.
void WalkieTalkieEffect::OnParticipantAdded(const VoiceParticipantPtr& participant) {
  if (participant->IsSelf() || participant->IsTapped() || !tapHolder) return;
  Object& holder = Object::Create("Radio " + participant->DisplayName());
  holder.SetParent(tapHolder.Get());
  auto& source = holder.Add<AudioSource>();
  source.group = Mixer;
  participant->TapInto(source);
}

}  // namespace korvo
