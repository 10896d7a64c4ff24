// The room chat: colour codes, commands, the line limits and the player list's rows.
#include "content/screens/Widgets.h"
#include "online/chat/ChatFormat.h"
#include "online/chat/ChatPanel.h"
#include "online/chat/PlayerList.h"
#include "online/sync/TruckSync.h"
#include "support/EngineTest.h"

namespace korvo {
namespace {

// Each known code turns into an opening tag, and a line that opened any gets a single closing tag
// at its end: the first row opens two and closes one. Unknown codes such as §0 and the upper-case
// §A stay as typed. In §§f the first sign has no code after it and is kept, while the second forms
// §f.
TEST(Chat, ColourCodesOpenTagsAndOneCloses) {
  struct Case {
    const char* typed;
    const char* shown;
  } cases[] = {
      {"§4Hello §aworld", "<color=#AA0000>Hello <color=#55FF55>world</color>"},
      {"§0zero §Aupper end§", "§0zero §Aupper end§"},
      {"§§f", "§<color=#FFFFFF></color>"},
      {"plain <b>bold</b>", "plain <b>bold</b>"},
      {"§1§2§3§5§6§7§8§9§b§c§d§e",
       "<color=#0000AA><color=#00AA00><color=#00AAAA><color=#AA00AA><color=#FFAA00>"
       "<color=#AAAAAA><color=#555555><color=#5555FF><color=#55FFFF><color=#FF5555>"
       "<color=#FF55FF><color=#FFFF55></color>"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ColorFormatter::Format(c.typed), c.shown) << c.typed;
  // Line breaks are dropped, in both the \r\n and the \n form, so a message stays one line.
  EXPECT_EQ(ChatText::Render("one\r\ntwo\n§cthree"), "onetwo<color=#FF5555>three</color>");
}

class ChatTest : public EngineTest {
 protected:
  // Wires a panel by hand, with as many player rows as asked for. The number of rows is the most
  // players the list can show, row 0 being kept for one's own truck.
  ChatPanel& MakePanel(int rows = 4) {
    return Make<ChatPanel>([rows](ChatPanel& chat) {
      Object& screen = Widgets::Screen("Chat");
      chat.UIChat = Widgets::Column(screen, 4, "UIChat");
      chat.parent = Widgets::Column(*chat.UIChat, 4, "parent");
      // The sign hangs on the screen and not under UIChat, so hiding that column would not hide
      // the sign with it.
      chat.novaMesagem = Widgets::Layer(screen, "novaMesagem");
      chat.novaMesagem->SetActive(false);
      chat.input = Widgets::Field(*chat.UIChat, "input", "");
      auto line = [](Object& root) {
        auto& text = root.Add<ChatText>();
        text.TM = Widgets::Readout(root, "TM");
        text.TMNOME = Widgets::Readout(root, "TMNOME");
      };
      chat.meuChat = {"meuChat", line};
      chat.userChat = {"userChat", line};
      for (int i = 0; i < rows; ++i) {
        Object& row = Widgets::Row(screen, 4, "user");
        auto& entry = row.Add<UserComp1>();
        entry.user = Widgets::Layer(row, "user");
        entry.boss = Widgets::Layer(row, "boss");
        entry.nome = Widgets::Readout(row, "nome");
        chat.Content.emplace_back(entry);
      }
    });
  }

  // Gives each line as "name: text", or as the text alone when the name label is empty, as it is
  // for the player's own lines.
  std::vector<std::string> Lines(ChatPanel& chat) {
    std::vector<std::string> lines;
    for (ChatText* line : chat.chats)
      lines.push_back((line->TMNOME->text.empty() ? "" : line->TMNOME->text + ": ") + line->TM->text);
    return lines;
  }

  // Stands in for another player by entering a truck in AllTruck directly, with no connection
  // involved.
  TruckSync& Remote(const std::string& userID, const std::string& name) {
    auto& truck = Object::Create(name).Add<TruckSync>();
    truck.userID = userID;
    truck.profile.nome = name;
    TruckSync::AllTruck.insert(&truck);
    return truck;
  }

  // AllTruck is static and outlives the test, so it is emptied here before another test can meet
  // these trucks.
  ~ChatTest() override { TruckSync::AllTruck.clear(); }
};

TEST_F(ChatTest, CommandsRunHereAndAreNeverShown) {
  ChatPanel& chat = MakePanel();
  // Command names match in any case, and the run of spaces in "a  b" comes out as one.
  struct Case {
    const char* line;
    const char* logged;
  } cases[] = {
      {"/ECHO a  b", "a b"},
      {"/echo", "Uso: /echo <texto>"},
      {"/Help", "/echo <texto> - repete o texto"},
      {"/foo bar", "Comando não reconhecido: foo"},
  };
  for (const Case& c : cases) {
    chat.input->Set(c.line);
    chat.SendChat();
    EXPECT_TRUE(TakeLog(c.logged)) << c.line;
    // A command stays in the field after it runs, whereas a sent message clears it.
    EXPECT_EQ(chat.input->Text(), c.line);
  }
  // Also logged by /Help. It is taken before the loop below, because "Comandos" contains the
  // "Comando" that the loop expects not to find.
  EXPECT_TRUE(TakeLog("Comandos disponíveis:"));
  for (const char* nothing : {"/", "/   ", "/ufo"}) {
    chat.input->Set(nothing);
    chat.SendChat();
    EXPECT_FALSE(TakeLog("Comando")) << nothing;
    EXPECT_FALSE(TakeLog("UFO")) << nothing;  // there is no saucer here
  }
  EXPECT_TRUE(chat.chats.empty());
}

TEST_F(ChatTest, LongLinesStayInTheFieldAndTheHistoryKeepsTwelve) {
  ChatPanel& chat = MakePanel();
  // "é" is one UTF-16 unit in two bytes, and "🚚" two units in four.
  std::string longest = std::string(196, 'a') + "é🚚!";
  // The limit counts UTF-16 units, not bytes: 196 + 1 + 2 + 1 = 200 units fit, though they take
  // 196 + 2 + 4 + 1 = 203 bytes. One more x makes 201, and the line is neither sent nor cleared.
  chat.input->Set(longest);
  chat.SendChat();
  EXPECT_EQ(chat.input->Text(), "");
  ASSERT_EQ(Lines(chat), std::vector<std::string>{longest});
  chat.input->Set(longest + "x");
  chat.SendChat();
  EXPECT_EQ(chat.input->Text(), longest + "x");
  EXPECT_EQ(chat.chats.size(), 1u);

  TruckSync& other = Remote("u2", "Bia");
  for (int i = 0; i < 12; ++i) ChatPanel::OnReceiveChat(&other, "line " + std::to_string(i));
  Frames();
  ASSERT_EQ(chat.chats.size(), 12u);
  EXPECT_EQ(Lines(chat).front(), "Bia: line 0");
  EXPECT_EQ(Lines(chat).back(), "Bia: line 11");
  EXPECT_EQ(chat.parent->ChildCount(), 12);
}

TEST_F(ChatTest, TheSignShowsWhatCameWhileTheWindowWasShut) {
  ChatPanel& chat = MakePanel();
  TruckSync& other = Remote("u2", "Bia");
  ChatPanel::OnReceiveChat(&other, "oi");
  // The window starts open, so the first message raises no sign; the toggle shuts it and the next
  // message does.
  EXPECT_FALSE(chat.novaMesagem->ActiveSelf());
  chat.ToggleChat();
  ChatPanel::OnReceiveChat(&other, "tudo bem?\nlinha");
  EXPECT_TRUE(chat.novaMesagem->ActiveSelf());
  EXPECT_EQ(Lines(chat).back(), "Bia: tudo bem?linha");

  static_cast<Component&>(chat).Owner().Destroy();  // ChatPanel::Owner is the room owner
  Frames();
  ChatPanel::OnReceiveChat(&other, "no one hears this");  // dropped, not a failure
}

TEST_F(ChatTest, TheListShowsOtherPlayersWithTheOwnersCrown) {
  ChatPanel& chat = MakePanel(4);
  ChatPanel::Owner = "u3";
  for (auto [id, name] :
       {std::pair("u1", "Ana"), {"u2", "Bia"}, {"u3", "Caio"}, {"u4", "Duda"}, {"u5", "Edu"}})
    Remote(id, name);
  // The list catches up with AllTruck as game time passes, not at the moment the set changes.
  RunFor(1.1);
  // Without a truck of one's own, row 0 stays hidden.
  EXPECT_FALSE(chat.Content[0]->Owner().ActiveSelf());
  std::vector<std::string> shown;
  for (int i = 1; i < 4; ++i) {
    ASSERT_TRUE(chat.Content[i]->Owner().ActiveSelf());
    UserComp1& row = *chat.Content[i];
    shown.push_back(row.nome->text);
    // No order of players is assumed, so the crown is checked against the player each row holds
    // and not at a fixed row.
    bool owner = row.player->userID == "u3";
    EXPECT_EQ(row.boss->ActiveSelf(), owner) << row.nome->text;
    EXPECT_EQ(row.user->ActiveSelf(), !owner) << row.nome->text;
  }
  EXPECT_EQ(shown.size(), 3u);  // the fifth player has no row

  // The loop runs over a copy, because erasing from the set while iterating over it would
  // invalidate the iterator in use. Only u1 remains, which fills row 1 and leaves row 2 hidden.
  for (TruckSync* truck : std::vector(TruckSync::AllTruck.begin(), TruckSync::AllTruck.end()))
    if (truck->userID != "u1") TruckSync::AllTruck.erase(truck);
  RunFor(0.6);
  EXPECT_TRUE(chat.Content[1]->Owner().ActiveSelf());
  EXPECT_FALSE(chat.Content[2]->Owner().ActiveSelf());
  ChatPanel::Owner.clear();
}

TEST(Chat, HiddenSkinsAreKeptByUserForTheRun) {
  EXPECT_FALSE(UserPanel::IsSkinHidden(""));
  UserPanel::hiddenSkins.insert("");  // an empty id never counts
  EXPECT_FALSE(UserPanel::IsSkinHidden(""));
  UserPanel::hiddenSkins.insert("u7");
  EXPECT_TRUE(UserPanel::IsSkinHidden("u7"));
  EXPECT_FALSE(UserPanel::IsSkinHidden("U7"));
  // The set is static, so an id left here would still hide that user's skin in later tests.
  UserPanel::hiddenSkins.clear();
}

}  // namespace
}  // namespace korvo
