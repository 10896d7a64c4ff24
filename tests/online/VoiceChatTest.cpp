#include "online/voice/VoiceChat.h"

#include "online/voice/KorvoPX.h"
#include "online/voice/VoiceRoom.h"
#include "platform/net/wire/VoiceProtocol.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "support/EngineTest.h"

namespace korvo {
namespace {

/// A relay that answers at once: the room "ABC12" holds this player and "bia".
struct AnsweringRelay : VoiceTransport {
  // Filled by Listen. Tell calls it without a check, and an empty std::function throws, so the
  // client must be listening before a message is told.
  std::function<void(uint16_t, NetReader&)> receive;
  int joins = 0;

  bool Connected() const override { return true; }
  // Answers joins and ignores other ids. The body holds the channel and then the name; the answer
  // repeats the channel and lists two members, the asker and "bia". The client's listener runs
  // before Send returns.
  void Send(uint16_t id, const NetWriter& body, int) override {
    if (id != VoiceProtocol::kJoin) return;
    ++joins;
    NetReader in(body.Bytes());
    std::string channel = in.Text(), name = in.Text();
    NetWriter answer;
    answer.Text(channel);
    answer.ListCount(2);
    answer.Text(name);
    answer.Text("bia");
    Tell(VoiceProtocol::kJoined, answer);
  }
  // The second callback is not kept, so this relay has no way to call it.
  void Listen(std::function<void(uint16_t, NetReader&)> r, std::function<void()>) override { receive = r; }
  void StopListening() override {}
  void Tell(uint16_t id, const NetWriter& body) {
    NetReader in(body.Bytes());
    receive(id, in);
  }
  void Member(uint16_t id, const std::string& name) {
    NetWriter body;
    body.Text("ABC12");
    body.Text(name);
    Tell(id, body);
  }
};

class VoiceChatTest : public EngineTest {
 protected:
  VoiceChatTest() {
    auto owned = std::make_unique<AnsweringRelay>();
    // Taken before the move, which leaves owned empty. The client owns the relay from then on, so
    // this pointer is good just as long as the client keeps that transport.
    relay = owned.get();
    VoiceClient::Shared()->UseTransport(std::move(owned));
    VoiceRoom::SetCode("ABC12");
  }
  // The room code is set on the class and would outlive the fixture, so it is put back for the
  // next test.
  ~VoiceChatTest() override { VoiceRoom::SetCode(VoiceRoom::kNoRoom); }

  // Searches anew on each call, because members come and go during a test. Null means that she is
  // not in the channel.
  VoiceParticipantPtr Bia() {
    for (const VoiceParticipantPtr& p : VoiceClient::Shared()->Participants("ABC12"))
      if (p->DisplayName() == "bia") return p;
    return nullptr;
  }

  AnsweringRelay* relay = nullptr;
};

TEST_F(VoiceChatTest, JoinsAfterStartUpAndKeepsAPlayerMutedAcrossARejoin) {
  VoiceChat& chat = Make<VoiceChat>([](VoiceChat& c) {
    c.status = c.Owner().Add<ui::Image>();
    c.pxFalar = Object::Create("pxFalar").Add<ui::Button>();
    // Starts hidden, so finding it active later shows that joining revealed it.
    c.pxFalar->Owner().SetActive(false);
  });
  VoiceChat::JoinChannel("ana");  // at once, before the service is up
  Frames(3);
  VoiceClient& voice = *VoiceClient::Shared();
  ASSERT_EQ(voice.ActiveChannels(), std::vector<std::string>{"ABC12"});
  EXPECT_EQ(chat.status->color, (Color{0, 1, 0, 1}));
  EXPECT_TRUE(chat.pxFalar->Owner().ActiveSelf());
  EXPECT_TRUE(voice.InputMuted());

  // The microphone is open just while the button is held: pressing unmutes the input and releasing
  // mutes it again.
  ui::SendDown(chat.pxFalar->Owner());
  EXPECT_FALSE(voice.InputMuted());
  EXPECT_TRUE(TakeLog("Talking"));
  ui::SendUp(chat.pxFalar->Owner());
  EXPECT_TRUE(voice.InputMuted());
  EXPECT_TRUE(TakeLog("Muted"));

  // Passes the opposite of the current state, so the same call mutes here and unmutes at the end
  // of the test.
  VoiceChat::MutePlayer("bia", !VoiceChat::IsPlayerMuted("bia"));
  EXPECT_TRUE(VoiceChat::IsPlayerMuted("bia"));
  EXPECT_TRUE(Bia()->IsLocallyMuted());
  // Once she has left there is no participant to hold the mute, yet it must apply again when the
  // name returns.
  relay->Member(VoiceProtocol::kRemoved, "bia");
  EXPECT_FALSE(Bia());
  relay->Member(VoiceProtocol::kAdded, "bia");
  ASSERT_TRUE(Bia());
  EXPECT_TRUE(Bia()->IsLocallyMuted()) << "the panel says muted, so the voice is";
  VoiceChat::MutePlayer("bia", !VoiceChat::IsPlayerMuted("bia"));
  EXPECT_FALSE(Bia()->IsLocallyMuted());
}

TEST_F(VoiceChatTest, TheRadioJoinsTooRoutesOthersThroughItsGroupAndBeepsBySetting) {
  MixerGroup& mixer = Assets::Create<MixerGroup>("Radio");
  mixer.exposedDecibels = "Volume";
  BoolVariable& beep = Assets::Create<BoolVariable>("Settings/pxBeep", "pxBeep", false);
  VoiceChat& chat = Make<VoiceChat>();
  KorvoPX& radio = Make<KorvoPX>([&](KorvoPX& r) {
    r._pxBeep = beep;
    r.mixer = mixer;
    r.pxOuvir = r.Owner().Add<ui::Toggle>();
    r.beepAudioSource = r.Owner().Add<AudioSource>();
    r.endBeep = AudioClip::From("beep", std::vector<float>(4410, 0.2f));
  });
  VoiceChat::JoinChannel("ana");
  Frames(3);
  int joinedAgain = 0;
  // Added after the first join has finished, so it counts just the one that the radio causes.
  VoiceClient::Shared()->onChannelJoined.Add(nullptr, [&](const std::string&) { ++joinedAgain; });
  radio.ConnectVoiceChat("ana");  // the room voice logged in first
  Frames(3);
  EXPECT_EQ(relay->joins, 2);
  EXPECT_EQ(joinedAgain, 1);
  EXPECT_TRUE(Bia()->IsTapped()) << "a member already there";
  relay->Member(VoiceProtocol::kAdded, "caio");
  for (const VoiceParticipantPtr& p : VoiceClient::Shared()->Participants("ABC12"))
    EXPECT_EQ(p->IsTapped(), !p->IsSelf()) << p->DisplayName();
  EXPECT_EQ(chat.participants.size(), 3u);

  // The toggle starts on, so that Set(false) is a real change and its effects can be seen.
  radio.pxOuvir->SetSilently(true);  // as the panel is built
  radio.pxOuvir->Set(false);
  EXPECT_EQ(mixer.Parameter("Volume"), -80);
  EXPECT_TRUE(VoiceClient::Shared()->OutputMuted());
  radio.pxOuvir->Set(true);
  EXPECT_EQ(mixer.Parameter("Volume"), 0);
  EXPECT_FALSE(VoiceClient::Shared()->OutputMuted());

  // Called on the class, without naming the radio. The setting is looked at on each call: the same
  // radio is silent first and beeps once the variable is true.
  KorvoPX::PlayEndBeep();
  EXPECT_FALSE(radio.beepAudioSource->IsPlaying()) << "the setting is off";
  beep.Set(true);
  KorvoPX::PlayEndBeep();
  EXPECT_TRUE(radio.beepAudioSource->IsPlaying());
}

}  // namespace
}  // namespace korvo
