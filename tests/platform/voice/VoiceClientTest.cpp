/*
 * Runs two voice clients against the real relay, joined by in-memory links in place of a network,
 * and listens to the engine's mix to tell who is heard. A client's message reaches the relay at
 * once, but the relay's answers wait in a link's inbox until the pump delivers them in a later
 * step, so tests run frames before they look at results. The first client speaks a steady tone and
 * the second has no input, which makes that tone's strength a measure of the voice getting
 * through.
 */
#include "platform/voice/VoiceClient.h"

#include <deque>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/net/wire/VoiceProtocol.h"
#include "platform/storage/Config.h"
#include "platform/voice/VoiceCapture.h"
#include "server/VoiceRelay.h"
#include "support/EngineTest.h"
#include "support/Tones.h"

namespace korvo {
namespace {

constexpr float kTone = 700;  ///< Hz, what the first client says

/// The room server's voice relay, with two clients of one room that reach it at once.
class Room : public VoiceRelay::Outlet {
 public:
  // Each link is owned by its client, while the room and the fixture keep plain pointers to it.
  // Messages sent while it is disconnected are dropped without an error.
  struct Link : VoiceTransport {
    Room* room;
    uint32_t peer;
    bool connected = true;
    std::deque<std::pair<uint16_t, std::vector<uint8_t>>> inbox;
    std::function<void(uint16_t, NetReader&)> receive;
    std::function<void()> lost;

    bool Connected() const override { return connected; }
    void Send(uint16_t id, const NetWriter& body, int) override {
      if (!connected) return;
      NetReader in(body.Bytes());
      room->relay.OnMessage(peer, id, in);
    }
    void Listen(std::function<void(uint16_t, NetReader&)> r, std::function<void()> l) override {
      receive = std::move(r);
      lost = std::move(l);
    }
    void StopListening() override { receive = {}; }
    void Deliver() {
      // Without a listener the messages stay queued. A message is popped only after its handler
      // returns, so its bytes outlast the reader, and a deque keeps the front in place if the
      // handler causes another to be appended.
      for (; !inbox.empty() && receive; inbox.pop_front()) {
        NetReader in(inbox.front().second);
        receive(inbox.front().first, in);
      }
    }
    void Drop() {
      // Marked as disconnected before the relay is told, so that nothing the relay sends on
      // leaving lands in this inbox.
      connected = false;
      room->relay.OnLeave(peer);
      inbox.clear();
      if (lost) lost();
    }
  };

  // Both peers belong to ABC12 and to no other room, so joining any other channel is refused.
  std::optional<Member> MemberOf(uint32_t peer) override {
    return Member{"ABC12", peer == 1 ? "ana" : "bia"};
  }
  void Send(uint32_t peer, uint16_t id, const NetWriter& body, int) override {
    // Either pointer is null until the fixture has set it, and messages to that peer are then
    // dropped.
    Link* to = peer == 1 ? first : second;
    if (to && to->connected) to->inbox.emplace_back(id, body.Bytes());
  }

  VoiceRelay relay{*this};
  Link *first = nullptr, *second = nullptr;
};

/// Runs both sessions once a frame, as the engine runs the shared one.
class Pump : public Component {
 public:
  std::vector<std::pair<Room::Link*, VoiceClient*>> sessions;

 protected:
  void OnFrame() override {
    // Ana's session comes first, so what she sends in her update can reach bia in the same frame,
    // while bia's messages wait for ana's next turn.
    for (auto [link, client] : sessions) {
      link->Deliver();
      client->Update(Time::RealDelta());
    }
  }
};

class VoiceClientTest : public EngineTest {
 protected:
  VoiceClientTest() {
    // The pitch has to match kTone, or Heard would measure silence.
    ana = Session(1, "tone:700");
    bia = Session(2, "none");
    room.first = anaLink;
    room.second = biaLink;
    pump = &Make<Pump>([&](Pump& made) { made.sessions = {{anaLink, ana.get()}, {biaLink, bia.get()}}; });
    StartRecording();
  }

  // The plain pointer is taken before the link moves into the client, as the tests still need it
  // to deliver and drop.
  std::unique_ptr<VoiceClient> Session(uint32_t peer, const std::string& input) {
    auto link = std::make_unique<Room::Link>();
    link->room = &room;
    link->peer = peer;
    (peer == 1 ? anaLink : biaLink) = link.get();
    return std::make_unique<VoiceClient>(std::move(link), VoiceCapture::Open(input));
  }

  /// Initialises, logs in and joins, as a game component would.
  void Enter(VoiceClient& client, const std::string& name) {
    // Initialising needs one frame, and joining needs a few for the answer to come back. A failed
    // assertion here leaves only this helper, and the test itself goes on.
    VoiceCall started = client.Initialize();
    Frames();
    ASSERT_TRUE(started.Ok());
    ASSERT_TRUE(client.Login({name}).Ok());
    VoiceCall joined = client.JoinChannel("ABC12");
    Frames(3);
    ASSERT_TRUE(joined.Ok()) << joined.Error();
  }

  /// The first client's tone in the mix over the next half second.
  float Heard() {
    // The first 0.3 seconds are recorded and thrown away, so that sound still in the buffers from
    // before a change does not count.
    RunFor(0.3);
    TakeRecording();
    RunFor(0.5);
    return Tones::Strength(TakeRecording(), kTone);
  }

  // Declared before the clients and so destroyed after them, because their links point into it.
  Room room;
  Room::Link *anaLink = nullptr, *biaLink = nullptr;
  std::unique_ptr<VoiceClient> ana, bia;
  Pump* pump = nullptr;
};

TEST_F(VoiceClientTest, JoinsOnlyOnceInitialisedAndLoggedInAndAnswersARepeatedJoin) {
  EXPECT_FALSE(ana->JoinChannel("ABC12").Ok());
  // Both calls are made before a frame has run, so the second must join the initialisation under
  // way and finish with it.
  VoiceCall first = ana->Initialize(), second = ana->Initialize();
  EXPECT_FALSE(first.Done()) << "initialising takes a frame";
  EXPECT_FALSE(ana->Login({"ana"}).Ok());
  Frames();
  EXPECT_TRUE(first.Ok() && second.Ok() && ana->Initialize().Ok());
  EXPECT_TRUE(ana->SignInAnonymously().Ok());
  EXPECT_TRUE(ana->Login({"ana"}).Ok());
  // A second name is refused while the session is logged in as ana.
  EXPECT_FALSE(ana->Login({"someone else"}).Ok());

  int joinedEvents = 0;
  ana->onChannelJoined.Add(nullptr, [&](const std::string& channel) {
    EXPECT_EQ(channel, "ABC12");
    ++joinedEvents;
  });
  // Refused with an answer: the call is done but not ok, so a caller does not wait for ever.
  VoiceCall refused = ana->JoinChannel("XYZ99");  // not this player's room
  VoiceCall joined = ana->JoinChannel("ABC12"), again = ana->JoinChannel("ABC12");
  Frames(2);
  EXPECT_TRUE(refused.Done() && !refused.Ok());
  EXPECT_TRUE(joined.Ok() && again.Ok());
  EXPECT_EQ(ana->ActiveChannels(), std::vector<std::string>{"ABC12"});
  ASSERT_EQ(ana->Participants("ABC12").size(), 1u);
  EXPECT_TRUE(ana->Participants("ABC12")[0]->IsSelf());
  EXPECT_TRUE(ana->InputMuted());

  VoiceCall later = ana->JoinChannel("ABC12");  // a second user of the same session
  Frames(2);
  EXPECT_TRUE(later.Ok());
  // Three joins succeed but only two events are raised, and the repeats add no second participant.
  EXPECT_EQ(joinedEvents, 2);
  EXPECT_EQ(ana->Participants("ABC12").size(), 1u);
}

TEST_F(VoiceClientTest, OneSpeaksAndTheOtherHearsUnlessMuted) {
  Enter(*bia, "bia");
  std::vector<std::string> added;
  // Added after bia has joined, so her own arrival is not in the list.
  bia->onParticipantAdded.Add(nullptr,
                              [&](const VoiceParticipantPtr& p) { added.push_back(p->DisplayName()); });
  Enter(*ana, "ana");
  EXPECT_EQ(added, std::vector<std::string>{"ana"});
  ASSERT_EQ(ana->Participants("ABC12").size(), 2u);

  EXPECT_LT(Heard(), 0.01f) << "the input starts muted";
  ana->SetInputMuted(false);
  float talking = Heard();
  EXPECT_GT(talking, 0.1f);

  // Bia's own entry comes first in her list, and the name check below confirms that this one is
  // ana.
  VoiceParticipantPtr anaHeard = bia->Participants("ABC12")[1];
  ASSERT_EQ(anaHeard->DisplayName(), "ana");
  EXPECT_TRUE(anaHeard->IsSpeaking());
  anaHeard->SetLocalMute(true);
  EXPECT_LT(Heard(), 0.01f);
  anaHeard->SetLocalMute(false);
  bia->SetOutputMuted(true);
  EXPECT_LT(Heard(), 0.01f);
  bia->SetOutputMuted(false);
  // Half the earlier strength is enough, as the point is that the voice is back and not that its
  // level is exact.
  EXPECT_GT(Heard(), 0.5f * talking);
  ana->SetInputMuted(true);
  EXPECT_LT(Heard(), 0.01f);
  EXPECT_FALSE(anaHeard->IsSpeaking());
}

TEST_F(VoiceClientTest, WithoutACaptureOpensTheConfiguredInputWhenInitialised) {
  // As the game's own session does: the choice is read when the voice starts, not when the game does.
  auto link = std::make_unique<Room::Link>();
  link->room = &room;
  link->peer = 1;
  // The room and the pump hold plain pointers, so both are moved to the new link and client before
  // the next frame runs; replacing ana destroys the old pair.
  anaLink = room.first = link.get();
  ana = std::make_unique<VoiceClient>(std::move(link), nullptr);
  pump->sessions[0] = {anaLink, ana.get()};
  // Set after the client was made, so the tone is heard only if the setting is read on
  // initialising.
  Config::Override("voiceInput", "tone:700");
  Enter(*bia, "bia");
  Enter(*ana, "ana");
  ana->SetInputMuted(false);
  EXPECT_GT(Heard(), 0.1f);
}

TEST_F(VoiceClientTest, ATappedVoicePlaysOnlyThroughItsSource) {
  Enter(*bia, "bia");
  Enter(*ana, "ana");
  ana->SetInputMuted(false);
  VoiceParticipantPtr anaHeard = bia->Participants("ABC12")[1];
  MixerGroup& fader = Assets::Create<MixerGroup>("Radio");
  AudioSource& tap = Make<AudioSource>([&](AudioSource& source) { source.group = fader; });
  anaHeard->TapInto(tap);
  EXPECT_TRUE(anaHeard->IsTapped());
  float tapped = Heard();
  EXPECT_GT(tapped, 0.1f);
  // Only the tap's source plays through this group, so any tone left now would come from the
  // session's own mix.
  fader.decibels = MixerGroup::kSilence;
  EXPECT_LT(Heard(), 0.01f) << "no longer in the session's own mix";

  tap.Owner().Destroy();
  Frames();
  EXPECT_FALSE(anaHeard->IsTapped());
  EXPECT_GT(Heard(), 0.1f) << "back in the own mix once the tap has gone";
}

TEST_F(VoiceClientTest, LeavingAndLoggingOutCompleteOnADeadConnection) {
  Enter(*bia, "bia");
  Enter(*ana, "ana");
  std::vector<std::string> removed, left;
  bia->onParticipantRemoved.Add(nullptr,
                                [&](const VoiceParticipantPtr& p) { removed.push_back(p->DisplayName()); });
  ana->onChannelLeft.Add(nullptr, [&](const std::string& channel) { left.push_back(channel); });

  // Bia hears of the departure from the relay, ana from her own link's loss callback.
  anaLink->Drop();
  Frames(2);
  EXPECT_EQ(removed, std::vector<std::string>{"ana"});
  EXPECT_EQ(left, std::vector<std::string>{"ABC12"});
  EXPECT_TRUE(ana->ActiveChannels().empty());
  // No connection is left to answer, so these have to complete at once and not wait for a reply.
  EXPECT_TRUE(ana->LeaveAll().Ok());
  EXPECT_TRUE(ana->Logout().Ok());
  EXPECT_FALSE(ana->IsLoggedIn());
  EXPECT_FALSE(ana->JoinChannel("ABC12").Ok());

  VoiceCall leaving = bia->LeaveAll();
  EXPECT_TRUE(leaving.Ok());
  EXPECT_TRUE(bia->ActiveChannels().empty());
  Frames(2);
  EXPECT_TRUE(bia->IsLoggedIn()) << "leaving is not logging out";
}

}  // namespace
}  // namespace korvo
