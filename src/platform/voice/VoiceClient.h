// Talking with the other players of a room. A session with the room server's voice relay, carried on the
// room connection: log in under a display name, join the room's audio channel, and hear the others while
// speaking push-to-talk. Capture, Opus and the jitter buffers stay inside; callers see channels,
// participants, mute switches and events.
//
// Everything runs on the main thread. Each asynchronous call returns a VoiceCall that completes on the main
// thread, at once or some frames later, and that a Routine can wait for:
//
//   VoiceCall joining = voice.JoinChannel(code);
//   co_await joining.Wait();
//   if (!joining.Ok()) Log::Warning("No voice: {}", joining.Error());
//
// Initialising and joining may be asked for by several users of one session: a repeat gets the same
// outcome, and joining a channel that is joined already raises onChannelJoined again. Leaving and logging
// out complete also when the connection is gone. The input starts muted.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/engine/System.h"
#include "platform/net/wire/Wire.h"
#include "platform/scene/Routine.h"

namespace korvo {

class AudioSource;
class VoiceCapture;

/// The outcome of one asynchronous call of a VoiceClient.
class VoiceCall {
 public:
  /// A call that failed at once.
  static VoiceCall Failed(std::string error);
  static VoiceCall Succeeded();
  VoiceCall();

  bool Done() const;
  /// Done and successful.
  bool Ok() const;
  /// Why it failed; empty while pending or after success.
  const std::string& Error() const;
  /// Resumes once it is done.
  Routine Wait() const;

 private:
  friend class VoiceClient;
  struct State;
  void Finish(std::string error = {}) const;
  std::shared_ptr<State> state;
};

/// One member of a joined channel, this client included.
class VoiceParticipant {
 public:
  const std::string& DisplayName() const { return displayName; }
  const std::string& Channel() const { return channel; }
  /// This client's own membership.
  bool IsSelf() const { return self; }

  /// Silences it for this client only, until unmuted or it leaves.
  void SetLocalMute(bool muted) { localMute = muted; }
  bool IsLocallyMuted() const { return localMute; }
  /// Its voice reached us within the last participant update.
  bool IsSpeaking() const { return speaking; }

  /// From now on its voice plays through `source`, whose clip becomes the voice's stream, and no longer in
  /// the client's own mix. A later tap moves it; the voice returns to the own mix if the source goes.
  void TapInto(AudioSource& source);
  bool IsTapped() const;

  struct Playback;
  Playback& Internal() const { return *playback; }
  VoiceParticipant(std::string displayName, std::string channel, bool self);
  ~VoiceParticipant();

 private:
  std::string displayName, channel;
  bool self = false, localMute = false;
  bool speaking = false;
  std::unique_ptr<Playback> playback;

  friend class VoiceClient;
};

using VoiceParticipantPtr = std::shared_ptr<VoiceParticipant>;

struct VoiceLoginOptions {
  std::string displayName;
  float participantUpdateRate = 5;  ///< Hz, how often IsSpeaking is brought up to date
};

/// How a session's messages travel: the room connection (RoomVoiceTransport), or a stand-in in tests.
class VoiceTransport {
 public:
  virtual ~VoiceTransport() = default;
  /// Connected and admitted to a room.
  virtual bool Connected() const = 0;
  virtual void Send(uint16_t id, const NetWriter& body, int channel) = 0;
  /// `receive` gets each message of VoiceProtocol's ids, and `lost` runs when the connection ends.
  virtual void Listen(std::function<void(uint16_t id, NetReader& body)> receive,
                      std::function<void()> lost) = 0;
  virtual void StopListening() = 0;
};

std::unique_ptr<VoiceTransport> RoomVoiceTransport();

class VoiceClient {
 public:
  /// A join that no answer comes for fails after this.
  static constexpr float kJoinTimeout = 10;  ///< s

  /// The game's own session, made with the engine; null without one.
  static VoiceClient* Shared();

  /// Without a `capture`, the configured one (VoiceCapture::OpenConfigured) opens when the session is
  /// initialised; a microphone only in a game with a `window`.
  VoiceClient(std::unique_ptr<VoiceTransport> transport, std::unique_ptr<VoiceCapture> capture,
              bool window = false);
  ~VoiceClient();
  /// For tests and tools: another way to the relay, given before Initialize.
  void UseTransport(std::unique_ptr<VoiceTransport> replacement);

  /// The way to the relay is up: for the shared session, the room connection.
  bool Connected() const;
  VoiceCall Initialize();
  bool IsInitialized() const;
  /// The platform's sign-in, which for our own relay is anonymous and completes at once.
  VoiceCall SignInAnonymously();
  bool IsSignedIn() const;
  /// Needs the session initialised.
  VoiceCall Login(const VoiceLoginOptions& options);
  bool IsLoggedIn() const;
  const std::string& DisplayName() const;
  /// An audio-only group channel; needs a log-in and a connection.
  VoiceCall JoinChannel(const std::string& channel);
  VoiceCall LeaveAll();
  /// Leaves everything first.
  VoiceCall Logout();

  std::vector<std::string> ActiveChannels() const;
  /// Empty for a channel not joined.
  std::vector<VoiceParticipantPtr> Participants(const std::string& channel) const;

  /// The microphone; muted, nothing is sent.
  void SetInputMuted(bool muted);
  bool InputMuted() const { return inputMuted; }
  /// Everyone else; muted, nothing is heard.
  void SetOutputMuted(bool muted) { outputMuted = muted; }
  bool OutputMuted() const { return outputMuted; }

  Event<const std::string&> onChannelJoined, onChannelLeft;
  Event<const VoiceParticipantPtr&> onParticipantAdded, onParticipantRemoved;

  /// Captures, sends and plays; the engine calls it once a frame for the shared session.
  void Update(float seconds);

 private:
  struct Channel {
    std::vector<VoiceParticipantPtr> members;
  };
  struct PendingJoin {
    std::string channel;
    VoiceCall call;
    float waited = 0;  ///< s
  };

  void Receive(uint16_t id, NetReader& body);
  void OnJoined(const std::string& channel, const std::vector<std::string>& names);
  void OnFrame(const std::string& speaker, uint16_t sequence, std::span<const uint8_t> frame);
  void LeaveLocally();
  void FailJoins(const std::string& channel, const std::string& error);
  void Capture(float seconds);
  void Play(float seconds);
  VoiceParticipantPtr Find(const std::string& name) const;

  std::unique_ptr<VoiceTransport> transport;
  std::unique_ptr<VoiceCapture> capture;
  bool window;  ///< whether the configured capture may be the microphone
  struct Codec;
  std::unique_ptr<Codec> codec;
  VoiceCall initializing;
  bool initialized = false, signedIn = false, loggedIn = false;
  bool inputMuted = true, outputMuted = false;
  VoiceLoginOptions login;
  std::map<std::string, Channel> channels;
  std::vector<PendingJoin> joins;
  double clock = 0, sinceUpdate = 0, owedPlayout = 0;  ///< s
};

namespace Voice {
std::unique_ptr<System> MakeSystem(const EngineOptions& options);
}

}  // namespace korvo
