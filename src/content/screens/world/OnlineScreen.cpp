// The world's online screen: the room's code, the chat window, the player list with its per-player panel,
// and the way out of the room. It is up only while online.
#include <fmt/format.h>

#include "content/online/Online.h"
#include "content/scenes/GameScene.h"
#include "content/screens/Hud.h"
#include "online/chat/ChatPanel.h"
#include "online/chat/PlayerList.h"
#include "online/lobby/OnlineWidgets.h"
#include "platform/ui/ScrollView.h"
#include "shell/widgets/ScreenEffects.h"

namespace korvo {

using namespace Widgets;

namespace {

constexpr int kOnlineOrder = 14;  ///< over the driving screen, under the panels
// Two columns of six; the grid's height in AddPlayerList counts on this number.
constexpr int kPlayerRows = 12;
constexpr float kLineSize = 24;

/// Keeps the newest chat line in view.
class FollowLatest : public Component {
 public:
  Ref<ui::ScrollView> view;
  Ref<Object> lines;

 protected:
  void OnLateFrame() override {
    // Only a changed number of lines scrolls the view, so a player reading back is left alone
    // until the next line comes. The count starts at 0, so an empty window does nothing.
    if (!view || !lines || lines->ChildCount() == seen) return;
    seen = lines->ChildCount();
    view->SetProgress(1);
  }

 private:
  int seen = 0;
};

// Own lines carry no name, so TMNOME stays unset for them. The flag is copied into the builder,
// which can run after this function has returned.
Template ChatLine(bool ownLine) {
  return {ownLine ? "meuChat" : "userChat", [ownLine](Object& root) {
            RectOf(root);
            root.Add<ui::Stack>(ui::Stack::Direction::Column, 0);
            auto& line = root.Add<ChatText>();
            if (!ownLine) {
              line.TMNOME = Readout(root, "TMNOME", kLineSize - 4, Style::kAccent);
              line.TMNOME->bold = true;
            }
            line.TM = Paragraph(root, {}, kLineSize, ownLine ? Style::kMuted : Style::kText);
            line.TM->Owner().name = "TM";
          }};
}

// Gives the ChatPanel its window, the container for lines, a template for each kind of line and
// the input. Submitting the field and pressing send both end in SendChat.
void AddChatWindow(ChatPanel& chat, Object& canvas) {
  Object& window = HudLayout::kChatWindow.In(canvas, "UIChat");
  HudGlass(window);
  auto& stack = window.Add<ui::Stack>(ui::Stack::Direction::Column, 8);
  stack.padding = {16, 12, 16, 12};
  chat.UIChat = window;
  Object& lines = List(window, "parent", false, 4);
  chat.parent = lines;
  auto& follow = window.Add<FollowLatest>();
  // List returns the container inside the scroll view, so the view is found by going up.
  follow.view = lines.GetInParents<ui::ScrollView>();
  follow.lines = lines;
  chat.meuChat = ChatLine(true);
  chat.userChat = ChatLine(false);

  Object& entry = Row(window, 10, "Entry");
  chat.input = Stretchy(Field(entry, "input", Say("online.message")));
  chat.input->characterLimit = 0;  // an over-long line stays in the field for editing
  chat.input->onSubmit.Bind(chat, [&chat](const std::string&) { chat.SendChat(); });
  IconButton(entry, "send", "send", 64, Style::kAccent).onClick.Bind(chat, &ChatPanel::SendChat);
  window.SetActive(false);
}

// Makes one row, switched off at first. The rows share one UserPanel and its name label, so a
// click must first say whom the panel is about.
UserComp1& AddPlayerRow(Object& grid, int index, UserPanel& panel, ui::Label& panelName) {
  Object& row = Row(grid, 14, fmt::format("user{}", index));
  row.Get<ui::Stack>()->padding = {16, 8, 16, 8};
  Round(row, Style::kCard, 16);
  auto& entry = row.Add<UserComp1>();
  entry.kickPanel = panel;
  entry.user = Icon(row, "account", 44, Style::kMuted).Owner();
  entry.user->name = "user";
  entry.boss = Icon(row, "crown", 44, Style::kAccent).Owner();
  entry.boss->name = "boss";
  entry.boss->SetActive(false);
  entry.nome = Stretchy(Readout(row, "nome", 28));
  // Names come from the players, so markup in them is shown as typed.
  entry.nome->richText = false;
  ui::Button& open = Clickable(row);
  open.onClick.Bind(entry, [&entry, &panelName] {
    // Copied before Click, since the label still holds the name from the last row opened. Without
    // a player it is left alone, and Click is called all the same.
    if (entry.player && entry.nome) panelName.text = entry.nome->text;
    entry.Click();
  });
  row.SetActive(false);
  return entry;
}

// The last parameter is an output: it points to the label once this returns, and a click on a row
// writes the player's name there.
UserPanel& AddUserPanel(Object& canvas, ui::Label*& name) {
  DialogParts dialog = Dialog(canvas, "UserPanel", Say("online.player"), 700);
  auto& panel = dialog.root.Add<UserPanel>();
  name = &Readout(dialog.body, "playerName", 36, Style::kAccent);
  name->richText = false;
  name->align = ui::Align::Center;
  panel.btnmutar = TextButton(dialog.body, "btnmutar", "Mutar", Tone::Plain, "volume-off");
  panel.btnmutartext = panel.btnmutar->Owner().GetInChildren<ui::Label>();
  panel.toggleSkin = Switch(dialog.body, "toggleSkin", Say("online.showSkins"));
  // On from the start; set before the handler is bound, so building the panel cannot call
  // HablitarSkin.
  panel.toggleSkin->SetSilently(true);
  panel.toggleSkin->onChanged.Bind(panel, &UserPanel::HablitarSkin);
  panel.kickBTN = TextButton(dialog.body, "kickBTN", Say("online.kick"), Tone::Danger, "account-remove");
  panel.kickBTN->onClick.Bind(panel, &UserPanel::Expulsar);
  ui::Button& back = TextButton(dialog.body, "Voltar", Say("online.back"), Tone::Plain, "arrow-left");
  back.onClick.Bind(panel, &UserPanel::Voltar);
  Shortcut(back, "Escape");
  return panel;
}

void AddPlayerList(ChatPanel& chat, Object& canvas, ui::Button& opener) {
  DialogParts dialog = Dialog(canvas, "Players", Say("online.players"), 1180);
  Shows(opener.onClick, dialog.root);
  ui::Label* panelName = nullptr;
  // Made after the list's dialog, so it stands over it on the canvas, and before the rows, which
  // need the panel and the label.
  UserPanel& panel = AddUserPanel(canvas, panelName);

  Object& grid = ui::AddRect(dialog.body, "Content").Owner();
  auto& cells = grid.Add<ui::Grid>();
  cells.cellSize = {530, 68};
  cells.spacing = {16, 10};
  cells.columns = 2;
  // Six rows of 68 and five gaps of 10 make 458. In width, two cells of 530 and a gap of 16 take
  // 1076 of the 1180 asked for the dialog.
  Size(grid, -1, 6 * 68 + 5 * 10);
  for (int i = 0; i < kPlayerRows; ++i) chat.Content.emplace_back(AddPlayerRow(grid, i, panel, *panelName));

  Object& buttons = Row(dialog.body, 16, "Buttons");
  ui::Button& leave =
      Stretchy(TextButton(buttons, "btn_back", Say("online.leave"), Tone::Danger, "exit-to-app"));
  dialog.root.Add<BackMenu>().btn_back = leave;
  ui::Button& close = Stretchy(TextButton(buttons, "closePlayers", Say("close"), Tone::Plain, "close"));
  Hides(close.onClick, dialog.root);
  Shortcut(close, "Escape");
}

}  // namespace

void BuildOnlineScreen(GameScene& scene) {
  Object& canvas = HudCanvas(*scene.hud.screens, "Online", kOnlineOrder);
  // Kept off the canvas it switches: on the canvas it would be switched off too, and could miss
  // the return online.
  auto& mode = Object::Create("OnlineMode").Add<GameModeEvent>();
  Shows(mode.IsOnline, canvas);
  Hides(mode.IsOffline, canvas);
  auto& chat = canvas.Add<ChatPanel>();

  Object& bar = HudLayout::kOnlineBar.In(canvas, "OnlineBar");
  bar.Add<ui::Stack>(ui::Stack::Direction::Row, HudLayout::kGap).align = ui::Align::Left;
  Object& code = Row(bar, 0, "RoomCode");
  code.Get<ui::Stack>()->padding = {18, 0, 18, 0};
  Size(code, 232, HudLayout::kButton);
  HudGlass(code);
  auto& label = code.Add<ViewRoomCode>();
  label.outcode = Stretchy(Readout(code, "outcode", 28));
  label.outcode->richText = false;
  label.outcode->bold = true;
  label.outcode->text = Say("online.room").Now();  // the code follows it

  ui::Button& chatButton = HudButton(bar, "chatButton", "message-text");
  chatButton.onClick.Bind(chat, &ChatPanel::ToggleChat);
  Object& dot = ui::AddRect(chatButton.Owner(), "novaMesagem").Place({1, 1}, {-4, -4}, {22, 22}).Owner();
  // A radius of half the 22 makes this a circle.
  Round(dot, Style::kDanger, 11);
  dot.SetActive(false);
  chat.novaMesagem = dot;
  ui::Button& playersButton = HudButton(bar, "playersButton", "account-multiple");
  // The voice's lamp, talk button and listen toggle go in this row.
  scene.voiceControls = Row(bar, HudLayout::kGap, "Voice");

  // Sets chat.UIChat, which the next statement uses.
  AddChatWindow(chat, canvas);
  // Opening the window is reading what came.
  chat.UIChat->Add<ActEnable>()._OnEnable.Bind(dot, [&dot] { dot.SetActive(false); });
  AddPlayerList(chat, canvas, playersButton);
}

}  // namespace korvo
