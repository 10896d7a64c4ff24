#include "content/scenes/GameScene.h"
#include "content/screens/Hud.h"
#include "content/screens/OptionsPanel.h"
#include "online/lobby/OnlineWidgets.h"
#include "platform/sky/Sky.h"
#include "shell/profile/MoneyLabels.h"
#include "shell/settings/GameOptions.h"
#include "shell/widgets/ScreenEffects.h"

namespace korvo {

using namespace Widgets;

namespace {

void AddPlayerCard(Object& column) {
  Object& row = Row(column, 18, "Player");
  auto& card = row.Add<GameProfile>();
  card.icone = Illustration(row, "icone", nullptr, Vec2(88));
  Object& lines = Column(row, 0);
  Stretchy(lines);
  card.nome = Readout(lines, "nome", 28);
  card.nome->richText = false;
  card.money = Readout(lines, "money", 32, Style::kGood);
  card.money->bold = true;
  // Its own refresh runs on game time, which stands still while this screen is up.
  row.Add<ActEnable>()._OnEnable.Bind(card, &GameProfile::UpdateCurrency);
}

void AddBalance(Hud& hud) {
  Object& strip = HudLayout::kMoneyAndClock.In(*hud.always, "Balance");
  HudGlass(strip);
  ui::Label& money = Readout(strip, "money", 26, Style::kGood);
  money.bold = true;
  RectOf(money).Stretch(16, 4, 90, 4);
  strip.Add<UserStatePanel>().money = {money};
}

}  // namespace

void BuildPauseScreen(GameScene& scene) {
  Object& screen = Screen("PauseScreen", Style::kPauseOrder);
  Object& root = Backdrop(screen, "Pause", Style::kDim);
  root.SetActive(false);
  scene.pauseScreen = root;
  ui::Button& open = HudButton(*scene.hud.topButtons, "pause", "pause");
  Shows(open.onClick, root);
  Shortcut(open, "Escape");
  AddBalance(scene.hud);
  scene.pause = screen.Add<GameOptions>();
  scene.pause->mainLight = scene.sky.light;
  auto& shown = root.Add<ActEnable>();
  shown._OnEnable.Bind(*scene.pause, &GameOptions::Pause);
  shown._OnDisable.Bind(*scene.pause, &GameOptions::Pause);

  Object& panels = Row(root, 20);
  RectOf(panels).Place({0.5f, 0.5f}, {}, {1700, 900});
  panels.Get<ui::Stack>()->expandHeight = true;
  Object& side = Panel(panels, "Actions", 28);
  Size(side, 470);
  AddPlayerCard(side);
  ui::Button& resume = TextButton(side, "resume", Say("pause.resume"), Tone::Primary, "play");
  Hides(resume.onClick, root);
  Shortcut(resume, "Escape");
  scene.pauseActions = Column(side, 12);
  Spacer(side);
  scene.leave = TextButton(side, "leave", Say("pause.leave"), Tone::Plain, "exit-to-app");
  // Online, leaving ends the connection, whose end brings the menu back.
  screen.Add<BackMenu>().btn_back = scene.leave;

  Object& panel = Panel(panels, "Options", 36);
  Stretchy(panel);
  OptionsPanel options(panel);
  scene.drivingOptions = options.driving;
  scene.worldOptions = options.world;
}

}  // namespace korvo
