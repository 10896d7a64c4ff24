/*
 * Runs the player's side of voice chat: log-in, channels, sending captured speech and playing what
 * others say. Requests return a VoiceCall that finishes at once or, for Initialize and
 * JoinChannel, in a later step. Update drives the rest: its first run after Initialize opens the
 * sound input and starts listening, and later runs time out joins, encode and send whole frames,
 * then decode and play. Arriving frames wait in the speaker's jitter buffer until Play takes them
 * out at the pace of the clock. No locks guard this state, so transport callbacks and Update must
 * not overlap.
 */
#include "platform/voice/VoiceClient.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/net/wire/Protocol.h"
#include "platform/net/wire/VoiceProtocol.h"
#include "platform/voice/JitterBuffer.h"
#include "platform/voice/VoiceCapture.h"
#include "platform/voice/VoiceCodec.h"

namespace korvo {
namespace {

using VoiceProtocol::kFrameSamples;
using VoiceProtocol::kSampleRate;

constexpr float kFrameSeconds = static_cast<float>(kFrameSamples) / kSampleRate;
/// A voice that stalls is caught up with rather than heard late.
constexpr float kMostPlayoutOwed = 0.2f;  ///< s

// Set for as long as the engine's voice system lives, and null outside that time.
VoiceClient* shared = nullptr;

}  // namespace

// ---- VoiceCall

struct VoiceCall::State {
  // Held in common by the copies of a call, so finishing the copy kept in a list also finishes the
  // one the caller holds.
  bool done = false;
  std::string error;
};

VoiceCall::VoiceCall() : state(std::make_shared<State>()) {}

VoiceCall VoiceCall::Failed(std::string error) {
  VoiceCall call;
  // An error must have some text, because Ok takes an empty one for success.
  call.Finish(error.empty() ? "failed" : std::move(error));
  return call;
}

VoiceCall VoiceCall::Succeeded() {
  VoiceCall call;
  call.Finish();
  return call;
}

bool VoiceCall::Done() const { return state->done; }
bool VoiceCall::Ok() const { return state->done && state->error.empty(); }
const std::string& VoiceCall::Error() const { return state->error; }

void VoiceCall::Finish(std::string error) const {
  // The first result stands: a join that has timed out does not turn into a success when the
  // answer comes late.
  if (state->done) return;
  state->done = true;
  state->error = std::move(error);
}

// The VoiceCall may be a temporary that is gone before the wait ends, so the routine holds the
// state itself and the condition reads through that.
Routine VoiceCall::Wait() const {
  std::shared_ptr<State> waited = state;  // kept alive by the routine's frame
  const State* call = waited.get();
  co_await Until([call] { return call->done; });
}

// ---- VoiceParticipant

struct VoiceParticipant::Playback {
  // OnFrame fills this buffer as messages come; Play empties it one frame at a time.
  JitterBuffer jitter;
  VoiceDecoder decoder;
  ClipPtr stream = AudioClip::Streamed("voice", kSampleRate, 0.3f);
  Ref<AudioSource> tap;
  Ref<AudioSource> ownMix;  ///< on an object of the session's own, while untapped
  bool tapped = false;
  double lastHeard = -1;  ///< s, on the session's clock

  // The own mix sits on an object that outlasts scenes, so no scene change would remove it once
  // the participant is gone.
  ~Playback() {
    if (ownMix) ownMix->Owner().Destroy();
  }

  /// Where the voice plays now, making the own mix's source when it is needed.
  void Route(const std::string& name) {
    if (tapped && !tap) tapped = false;  // the tap went: back to the own mix
    if (tapped) {
      if (ownMix) ownMix->Owner().Destroy();
      return;
    }
    // Reached on each frame played, so an existing source is kept and an object is created just
    // for the first one, or after a tap has gone.
    if (ownMix) return;
    Object& object = Object::Create("Voice " + name);
    object.KeepAcrossScenes();
    ownMix = object.Add<AudioSource>();
    ownMix->clip = stream;
    ownMix->Play();
  }
};

VoiceParticipant::VoiceParticipant(std::string displayName, std::string channel, bool self)
    : displayName(std::move(displayName)),
      channel(std::move(channel)),
      self(self),
      playback(std::make_unique<Playback>()) {}

VoiceParticipant::~VoiceParticipant() = default;

// The stream stays the same and moves to the given source, so decoding goes on undisturbed. The
// own mix goes at once, or the voice would be heard from two places.
void VoiceParticipant::TapInto(AudioSource& source) {
  playback->tap = source;
  playback->tapped = true;
  source.clip = playback->stream;
  source.loop = false;
  source.Play();
  if (playback->ownMix) playback->ownMix->Owner().Destroy();
}

// The flag alone can be out of date: it is cleared in Route, which runs when the next frame plays,
// while the tapped source may have gone before that.
bool VoiceParticipant::IsTapped() const { return playback->tapped && playback->tap; }

// ---- VoiceClient

struct VoiceClient::Codec {
  // Exists from initialisation on, which is why SetInputMuted tests for it and Capture, which runs
  // later, does not.
  VoiceEncoder encoder;
  std::vector<float> captured;  ///< less than a frame, waiting for the rest
  uint16_t sequence = 0;
};

VoiceClient* VoiceClient::Shared() { return shared; }

VoiceClient::VoiceClient(std::unique_ptr<VoiceTransport> transport, std::unique_ptr<VoiceCapture> capture,
                         bool window)
    : transport(std::move(transport)), capture(std::move(capture)), window(window) {
  // Starts out as a finished failure. Update opens the session when this call is pending, so
  // nothing happens until Initialize replaces it.
  initializing = VoiceCall::Failed("not initialised");
}

VoiceClient::~VoiceClient() {
  // The handlers given to Listen hold a pointer to this client, so they have to go before it does.
  if (initialized) transport->StopListening();
}

bool VoiceClient::Connected() const { return transport->Connected(); }

void VoiceClient::UseTransport(std::unique_ptr<VoiceTransport> replacement) {
  // Once initialised, the handlers are registered with the present transport, and a replacement is
  // dropped without notice.
  if (!initialized) transport = std::move(replacement);
}

// Callers that ask again before the next Update share the pending call; after it they get the
// finished one.
VoiceCall VoiceClient::Initialize() {
  // Completes with the next frame, so that callers really have to wait for it.
  if (!initialized && initializing.Done()) initializing = VoiceCall();
  return initializing;
}

bool VoiceClient::IsInitialized() const { return initialized; }

VoiceCall VoiceClient::SignInAnonymously() {
  signedIn = true;
  return VoiceCall::Succeeded();
}

bool VoiceClient::IsSignedIn() const { return signedIn; }

VoiceCall VoiceClient::Login(const VoiceLoginOptions& options) {
  if (!initialized) return VoiceCall::Failed("the voice service is not initialised");
  if (options.displayName.empty()) return VoiceCall::Failed("a log-in needs a display name");
  // Logging in again under the same name is allowed and takes over the new options. Another name
  // is refused, since the relay and the member lists know the player by the first.
  if (loggedIn && options.displayName != login.displayName)
    return VoiceCall::Failed("logged in already under another name");
  login = options;
  loggedIn = true;
  return VoiceCall::Succeeded();
}

bool VoiceClient::IsLoggedIn() const { return loggedIn; }
const std::string& VoiceClient::DisplayName() const { return login.displayName; }

// A second request for a channel still being joined gets the same call and sends nothing. For a
// channel already joined the message goes out again, and OnJoined merges the answer.
VoiceCall VoiceClient::JoinChannel(const std::string& channel) {
  if (!loggedIn) return VoiceCall::Failed("not logged in to the voice service");
  if (channel.empty()) return VoiceCall::Failed("no channel");
  if (!transport->Connected()) return VoiceCall::Failed("not connected");
  for (const PendingJoin& join : joins)
    if (join.channel == channel) return join.call;
  VoiceCall call;
  joins.push_back({channel, call});  // before sending: a transport may answer inside Send
  NetWriter body;
  body.Text(channel);
  body.Text(login.displayName);
  transport->Send(VoiceProtocol::kJoin, body, NetProtocol::kReliable);
  return call;
}

VoiceCall VoiceClient::LeaveAll() {
  // Decided and sent before the lists below are emptied, since they tell whether there is anything
  // to leave.
  if (transport->Connected() && (!channels.empty() || !joins.empty()))
    transport->Send(VoiceProtocol::kLeave, NetWriter(), NetProtocol::kReliable);
  // An empty channel name stands for all waiting joins.
  FailJoins({}, "left");
  LeaveLocally();
  return VoiceCall::Succeeded();
}

VoiceCall VoiceClient::Logout() {
  LeaveAll();
  loggedIn = false;
  login = {};
  return VoiceCall::Succeeded();
}

std::vector<std::string> VoiceClient::ActiveChannels() const {
  std::vector<std::string> names;
  for (const auto& [name, channel] : channels) names.push_back(name);
  return names;
}

std::vector<VoiceParticipantPtr> VoiceClient::Participants(const std::string& channel) const {
  auto found = channels.find(channel);
  return found == channels.end() ? std::vector<VoiceParticipantPtr>{} : found->second.members;
}

void VoiceClient::SetInputMuted(bool muted) {
  inputMuted = muted;
  if (codec) codec->captured.clear();  // what was said before the switch is not sent after it
}

void VoiceClient::LeaveLocally() {
  // The map is emptied before the first handler runs, so handlers see no channels left, and one
  // that joins or leaves does not disturb this loop.
  for (auto& [name, channel] : std::exchange(channels, {})) {
    std::string left = name;
    onChannelLeft.Raise(left);
  }
}

// Finish just sets the shared state and runs no waiting code, so joins cannot change in the middle
// of the erase.
void VoiceClient::FailJoins(const std::string& channel, const std::string& error) {
  std::erase_if(joins, [&](const PendingJoin& join) {
    if (!channel.empty() && join.channel != channel) return false;
    join.call.Finish(error);
    return true;
  });
}

// Frames name a speaker but no channel. Someone who shares two channels with the player is found
// in the first one, so the voice is buffered and played once, not twice.
VoiceParticipantPtr VoiceClient::Find(const std::string& name) const {
  for (const auto& [channelName, channel] : channels)
    for (const VoiceParticipantPtr& member : channel.members)
      if (member->DisplayName() == name) return member;
  return nullptr;
}

void VoiceClient::Receive(uint16_t id, NetReader& body) {
  if (id == VoiceProtocol::kFrame) {
    std::string speaker = body.Text();
    uint16_t sequence = body.U16();
    // The rest of the message is the encoded frame, without a length of its own. OnFrame copies it
    // into the jitter buffer.
    std::span<const uint8_t> frame = body.Raw(body.Remaining());
    if (!body.Failed()) OnFrame(speaker, sequence, frame);
    return;
  }
  std::string channel = body.Text();
  if (id == VoiceProtocol::kJoined) {
    std::vector<std::string> names;
    int64_t count = body.ListCount(2);
    for (int64_t i = 0; i < count && !body.Failed(); ++i) names.push_back(body.Text());
    if (!body.Failed()) OnJoined(channel, names);
  } else if (id == VoiceProtocol::kJoinRefused) {
    if (!body.Failed()) FailJoins(channel, "the relay refused the channel");
  } else if (id == VoiceProtocol::kLeft) {
    // Erasing tells whether the channel was still known. After LeaveAll has emptied the map, the
    // relay's answer raises no second event.
    if (!body.Failed() && channels.erase(channel)) onChannelLeft.Raise(channel);
  } else if (id == VoiceProtocol::kAdded || id == VoiceProtocol::kRemoved) {
    std::string name = body.Text();
    auto found = channels.find(channel);
    // The player's own entry comes from the list in OnJoined, so news about that name is ignored
    // here, as is news of a channel not joined.
    if (body.Failed() || found == channels.end() || name == login.displayName) return;
    auto& members = found->second.members;
    auto member = std::ranges::find(members, name, &VoiceParticipant::DisplayName);
    if (id == VoiceProtocol::kAdded && member == members.end()) {
      VoiceParticipantPtr added =
          members.emplace_back(std::make_shared<VoiceParticipant>(name, channel, false));
      onParticipantAdded.Raise(added);
    } else if (id == VoiceProtocol::kRemoved && member != members.end()) {
      // Copied first: the erase ends the list's hold on the participant, and the handlers still
      // need it.
      VoiceParticipantPtr removed = *member;
      members.erase(member);
      onParticipantRemoved.Raise(removed);
    }
  }
}

void VoiceClient::OnJoined(const std::string& channel, const std::vector<std::string>& names) {
  if (!loggedIn) return;  // an answer to a join that was given up
  // A repeated join keeps the members that are known, and their taps and mutes.
  Channel& joined = channels[channel];
  // Built beside the old list so that known members can be looked up while it grows. Names that
  // come twice are taken once, and members the answer no longer names are dropped. With A and B
  // known and the answer B, C, C, the result is the old B and a new C.
  std::vector<VoiceParticipantPtr> members;
  for (const std::string& name : names) {
    auto known = std::ranges::find(joined.members, name, &VoiceParticipant::DisplayName);
    if (std::ranges::find(members, name, &VoiceParticipant::DisplayName) != members.end()) continue;
    members.push_back(known != joined.members.end()
                          ? *known
                          : std::make_shared<VoiceParticipant>(name, channel, name == login.displayName));
  }
  joined.members = std::move(members);
  // Finished after the members are stored, so whoever waited for the join finds the list complete.
  std::erase_if(joins, [&](const PendingJoin& join) {
    if (join.channel != channel) return false;
    join.call.Finish();
    return true;
  });
  onChannelJoined.Raise(channel);
}

void VoiceClient::OnFrame(const std::string& speaker, uint16_t sequence, std::span<const uint8_t> frame) {
  VoiceParticipantPtr member = Find(speaker);
  // The player's own frames, if they come back, are not played, and a frame over the size limit is
  // dropped before it is copied.
  if (!member || member->IsSelf() || frame.size() > VoiceProtocol::kLargestFrame) return;
  VoiceParticipant::Playback& playback = member->Internal();
  // The clock moves once per Update, so frames that come between two updates share one arrival
  // time.
  playback.jitter.Push(sequence, {frame.begin(), frame.end()}, clock);
  playback.lastHeard = clock;
}

void VoiceClient::Update(float seconds) {
  // A negative step would turn the clock back and upset the jitter measure and the time since a
  // speaker was heard.
  seconds = std::max(seconds, 0.f);
  clock += seconds;
  if (!initialized && !initializing.Done()) {
    // The sound input opens with the session, not with the game: settings made until then count, and
    // a player who never goes online never has the microphone opened.
    if (!capture) capture = VoiceCapture::OpenConfigured(window);
    // Has to exist before initialized is set, because Capture uses it without a test.
    codec = std::make_unique<Codec>();
    transport->Listen([this](uint16_t id, NetReader& body) { Receive(id, body); },
                      [this] {
                        FailJoins({}, "the connection ended");
                        LeaveLocally();
                      });
    initialized = true;
    initializing.Finish();
    return;
  }
  if (!initialized) return;
  // Waiting counts from the first Update after the request, and a join without an answer fails
  // once kJoinTimeout is reached.
  for (PendingJoin& join : joins) join.waited += seconds;
  std::erase_if(joins, [](const PendingJoin& join) {
    if (join.waited < kJoinTimeout) return false;
    join.call.Finish("no answer from the voice relay");
    return true;
  });
  Capture(seconds);
  Play(seconds);
}

void VoiceClient::Capture(float seconds) {
  bool speaking = !inputMuted && !channels.empty() && transport->Connected();
  capture->SetActive(speaking);
  std::vector<float>& captured = codec->captured;
  // Taken even when nobody is to hear it: what the source still holds is drained and thrown away,
  // so old sound does not go out when speaking starts.
  capture->Take(seconds, captured);
  if (!speaking) return captured.clear();
  size_t used = 0;
  // Whole frames go out and the rest waits: with two and a half frames in hand, two are sent and
  // the half stays at the front for the next call.
  for (; captured.size() - used >= kFrameSamples; used += kFrameSamples) {
    std::vector<uint8_t> frame = codec->encoder.Encode({captured.data() + used, kFrameSamples});
    // The samples are used up but no sequence number is, so the listeners' jitter buffers do not
    // count a gap as a lost frame.
    if (frame.empty()) continue;
    NetWriter body;
    body.U16(codec->sequence++);
    body.Raw(frame);
    transport->Send(VoiceProtocol::kFrame, body, NetProtocol::kVoice);
  }
  captured.erase(captured.begin(), captured.begin() + static_cast<std::ptrdiff_t>(used));
}

void VoiceClient::Play(float seconds) {
  // Time owed builds up over short updates and is capped after long ones: a stall of 1 s leaves
  // 0.2 s to play, not a burst of the whole second.
  owedPlayout = std::min<double>(owedPlayout + seconds, kMostPlayoutOwed);
  sinceUpdate += seconds;
  // The floor of 0.1 keeps a rate of zero from dividing by zero, and makes ten seconds the longest
  // interval.
  bool updateFlags = sinceUpdate >= 1 / std::max(login.participantUpdateRate, 0.1f);
  if (updateFlags) sinceUpdate = 0;
  for (; owedPlayout >= kFrameSeconds; owedPlayout -= kFrameSeconds)
    for (const auto& [name, channel] : channels)
      for (const VoiceParticipantPtr& member : channel.members) {
        if (member->IsSelf()) continue;
        VoiceParticipant::Playback& playback = member->Internal();
        // One call for one frame's time, as the buffer counts its misses and moves its position
        // with each call.
        JitterBuffer::Out out = playback.jitter.Pop();
        if (out.kind == JitterBuffer::Out::Kind::Nothing) continue;
        // Decoded even when nobody listens, so that the decoder keeps up with the speaker.
        std::vector<float> samples = out.kind == JitterBuffer::Out::Kind::Frame
                                         ? playback.decoder.Decode(out.frame)
                                         : playback.decoder.Conceal();
        // Muted sound is dropped after decoding and not queued, so unmuting goes on with the
        // present voice and no backlog.
        if (outputMuted || member->IsLocallyMuted()) continue;
        playback.Route(member->DisplayName());
        playback.stream->Push(samples);
      }
  // Someone counts as speaking for one update interval and a little more after the last frame
  // came: at a rate of 10 that is 0.15 s. The margin keeps the flag from flickering between
  // frames. A lastHeard of -1 means nothing has come yet.
  if (updateFlags)
    for (const auto& [name, channel] : channels)
      for (const VoiceParticipantPtr& member : channel.members)
        member->speaking = !member->IsSelf() && member->Internal().lastHeard >= 0 &&
                           clock - member->Internal().lastHeard < 1 / login.participantUpdateRate + 0.05;
}

// ---- The room connection, and the engine's session

namespace Voice {
namespace {

class VoiceSystem : public System {
 public:
  // No capture is passed, so the client opens the configured one when it initialises.
  explicit VoiceSystem(const EngineOptions& options) : client(RoomVoiceTransport(), nullptr, options.window) {
    shared = &client;
  }
  // Runs before the client member is destroyed, so Shared does not hand out a client that is being
  // taken down.
  ~VoiceSystem() override { shared = nullptr; }

  void AfterSteps() override { client.Update(Time::RealDelta()); }

 private:
  VoiceClient client;
};

}  // namespace

std::unique_ptr<System> MakeSystem(const EngineOptions& options) {
  return std::make_unique<VoiceSystem>(options);
}

}  // namespace Voice
}  // namespace korvo
