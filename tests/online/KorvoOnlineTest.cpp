// The online connection's own state: who the device is, the rooms it was kicked from, and the singleton.
#include <regex>

#include "online/KorvoOnline.h"
#include "online/chat/ChatPanel.h"
#include "online/lobby/MultiplayerMenu.h"
#include "online/lobby/OnlineWidgets.h"
#include "online/wire/RoomMessages.h"
#include "platform/storage/Store.h"
#include "support/EngineTest.h"

namespace korvo {
namespace {

// Codes are stored joined by semicolons. Doubled, leading or trailing separators add no code, and
// spaces around a code are trimmed.
TEST(KorvoOnline, StoredKickedListsKeepTheirNonEmptyPieces) {
  struct Case {
    const char* stored;
    std::vector<std::string> codes;
  } cases[] = {
      {"", {}},
      {"K7", {"K7"}},
      {";;K7;;AB12;", {"K7", "AB12"}},
      {" K7 ; AB12", {"K7", "AB12"}},
      {"K7;  ;AB", {"K7", "", "AB"}},  // blanks pass the emptiness test and trim to nothing
  };
  for (const Case& c : cases) EXPECT_EQ(ParseKickedRooms(c.stored), c.codes) << c.stored;
}

TEST(KorvoOnline, GuidsAreFreshAndWellFormed) {
  // This is the version 4 form: the third group starts with 4, and the fourth with 8, 9, a or b
  // for the variant. Its 32 digits and 4 hyphens make the 36 characters that the next test expects
  // of a device id.
  const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  std::string first = NewGuid(), second = NewGuid();
  EXPECT_TRUE(std::regex_match(first, form)) << first;
  EXPECT_NE(first, second);
}

class KorvoOnlineTest : public EngineTest {};

TEST_F(KorvoOnlineTest, TheDeviceKeepsOneMadeUpIdentity) {
  std::string id = KorvoOnline::DeviceId();
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(KorvoOnline::DeviceId(), id);
  // The id has to come back from storage here and not from memory.
  Restart();
  EXPECT_EQ(KorvoOnline::DeviceId(), id);
  // An identity stored before, in any form, is the one sent.
  Store::SetString("deviceUniqueIdentifier", "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(KorvoOnline::DeviceId(), "0123456789abcdef0123456789abcdef");
}

TEST_F(KorvoOnlineTest, KicksAreRememberedAcrossRuns) {
  KorvoOnline::CurrentRoomCode = "ROOM1";
  // The ROOM1 recorded here comes from CurrentRoomCode and not from the message.
  KorvoOnline::OnKicked(KickedMessage{""});
  EXPECT_TRUE(TakeLog("Voce foi expulso da sala: ROOM1"));
  KorvoOnline::OnKicked(KickedMessage{"OTHER"});
  KorvoOnline::OnKicked(KickedMessage{"OTHER"});
  // The codes are kept as a sorted set, so OTHER appears once after two kicks and stands before
  // ROOM1, which was added first.
  EXPECT_EQ(Store::GetString("KICKED_ROOMS"), "OTHER;ROOM1");
  Restart();
  MultiplayerMenu::LoadKickedRooms();
  EXPECT_EQ(MultiplayerMenu::KickedRooms, (std::set<std::string>{"OTHER", "ROOM1"}));

  // With no current room to fall back on, the kick is still logged but adds nothing to the stored
  // list.
  KorvoOnline::CurrentRoomCode.clear();
  KorvoOnline::OnKicked(KickedMessage{""});
  EXPECT_TRUE(TakeLog("Voce foi expulso da sala: "));
  EXPECT_EQ(Store::GetString("KICKED_ROOMS"), "OTHER;ROOM1");
}

TEST_F(KorvoOnlineTest, ANewerInstanceTakesOver) {
  KorvoOnline& first = Make<KorvoOnline>();
  EXPECT_EQ(KorvoOnline::Instance.Get(), &first);
  KorvoOnline& second = Make<KorvoOnline>();
  EXPECT_EQ(KorvoOnline::Instance.Get(), &second);
  // The older object goes within the next frames, after Instance has already moved on. Its
  // teardown must leave Instance alone, or the newer one would be lost.
  Ref<Object> older = first.Owner();
  Frames(2);
  EXPECT_FALSE(older);
  EXPECT_EQ(KorvoOnline::Instance.Get(), &second);
  // Kept across scene loads, and only the last one's teardown empties the singleton.
  EXPECT_TRUE(second.Owner().SceneName().empty());
  second.Owner().Destroy();
  Frames();
  EXPECT_FALSE(KorvoOnline::Instance);
}

TEST_F(KorvoOnlineTest, RoomMessagesReachTheLabelAndTheList) {
  std::string raised;
  // The listener writes to a local variable by reference, so it has to be cleared before this test
  // returns.
  KorvoOnline::ERoomCode.Add(nullptr, [&raised](const std::string& code) { raised = code; });
  KorvoOnline::OnRoomCode(RoomCodeMessage{"K7QX9"});
  EXPECT_EQ(KorvoOnline::CurrentRoomCode, "K7QX9");
  EXPECT_EQ(ViewRoomCode::code, "K7QX9");
  EXPECT_EQ(raised, "K7QX9");
  KorvoOnline::ERoomCode.ClearListeners();
  KorvoOnline::OnRoomOwner(OwnerRoomMessage{"owner-id"});
  EXPECT_EQ(ChatPanel::Owner, "owner-id");

  // A label that starts offline hides itself; going away, any label forgets the code.
  auto& label = Make<ViewRoomCode>([](ViewRoomCode& view) {
    view.outcode = view.Owner().Add<ui::Label>();
    view.outcode->text = "Sala: ";
  });
  Frames();
  EXPECT_EQ(label.outcode->text, "Sala: K7QX9");
  EXPECT_FALSE(label.Owner().ActiveSelf());
  // The label is hidden by now but still takes the new code. Its text is replaced whole, so the
  // "Sala: " that stood before the first code is gone.
  ViewRoomCode::SetupCode("NEW01");
  EXPECT_EQ(label.outcode->text, "NEW01");
  label.Owner().Destroy();
  Frames();
  EXPECT_EQ(ViewRoomCode::code, "?????");
  // These values are static and would otherwise carry over into the next test.
  KorvoOnline::CurrentRoomCode.clear();
  ChatPanel::Owner.clear();
}

}  // namespace
}  // namespace korvo
