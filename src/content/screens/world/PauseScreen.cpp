/*
 * Builds the pause dialog under a hidden root and wires what its coming and going drives. The HUD
 * button shows the root and the resume button hides it, and both changes call GameOptions::Pause.
 * One panel holds the player's card and the ways out, the other the option tabs. The GameOptions
 * component sits on the outer screen object, not in the root, and shares its state with the quick
 * tab through references filled in here. The quick switches act on that component, on
 * Graphics::Settings and on the global volume object.
 */
#include "content/scenes/GameScene.h"
#include "content/screens/Hud.h"
#include "content/screens/OptionsPanel.h"
#include "online/lobby/OnlineWidgets.h"
#include "platform/dynamics/Surfaces.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/sky/Sky.h"
#include "platform/storage/Config.h"
#include "shell/profile/MoneyLabels.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/Options.h"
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

// Hangs on the HUD and not on the pause root, so hiding the dialog leaves the balance up.
void AddBalance(Hud& hud) {
  Object& strip = HudLayout::kMoneyAndClock.In(*hud.always, "Balance");
  HudGlass(strip);
  ui::Label& money = Readout(strip, "money", 26, Style::kGood);
  money.bold = true;
  RectOf(money).Stretch(16, 4, 90, 4);
  strip.Add<UserStatePanel>().money = {money};
}

/// While it is active, the picture gets its vignette and grading.
Object& BuildGlobalVolume(BoolVariable& option) {
  Object& volume = Object::Create("GlobalVolume");
  auto& shown = volume.Add<ActEnable>();
  shown._OnEnable.Bind(volume, [] { Graphics::Settings().postProcessing = true; });
  // Switched off, not merely gone with the world.
  shown._OnDisable.Bind(volume, [&volume] {
    // ActiveSelf is the object's own flag. After SetActive(false) it is false and the effect goes
    // off; a disable that comes from elsewhere finds it still true and leaves the shared graphics
    // setting alone.
    if (!volume.ActiveSelf()) Graphics::Settings().postProcessing = false;
  });
  // The option only switches the object, whose enable events then change the graphics setting, so
  // switching the object by another way has the same effect.
  option.Follow(&volume, [&volume](bool on) { volume.SetActive(on); });
  return volume;
}

/// The quick switches, which keep keys of their own: a press acts at once, and the options of the other tabs
/// are applied again at the next visit to the world.
void AddQuickTab(GameOptions& quick, OptionsPanel& options) {
  Object& list = options.AddTab("quick", "options.tab.quick");

  Object& levels = OptionsPanel::Line(list, Say("options.graficos"));
  std::vector<Ref<ui::Toggle>> quality;
  // The list's size before each insertion numbers the toggle, from SetQualitys0 for low to
  // SetQualitys3 for ultra. The same index is the level that SetQualitys receives.
  for (const char* name : {"low", "medium", "high", "ultra"})
    quality.emplace_back(Choice(levels, "SetQualitys" + std::to_string(quality.size()),
                                Say(std::string("options.value.") + name)));
  // Holds its own copy of the list, because the handlers outlive this function. With quality 2 it
  // lights "high" and darkens the other three, silently, so that redrawing does not count as a
  // press.
  auto showQuality = [quality] {
    for (int level = 0; level < std::ssize(quality); ++level)
      quality[level]->SetSilently(level == Graphics::Settings().quality);
  };
  for (int level = 0; level < std::ssize(quality); ++level)
    quality[level]->onChanged.Bind(quick, [&quick, showQuality, level](bool) {
      quick.SetQualitys(level);
      // Makes the four toggles act as one choice: the one left goes dark, and a second press on
      // the lit one, whose new state is ignored, is redrawn from the stored level.
      showQuality();
    });

  // The line carries the caption while the button starts blank; the handler at the end of this
  // function writes its state each time the tab comes up.
  auto stateButton = [&list](const char* name, const char* caption) -> ui::Button& {
    ui::Button& button = TextButton(OptionsPanel::Line(list, Say(caption)), name, "");
    return Size(button, 260);
  };
  ui::Button& shadows = stateButton("ButtonShadows", "options.sombras");
  quick.buttonText = shadows.Owner().GetInChildren<ui::Label>();
  shadows.onClick.Bind(quick, &GameOptions::ToggleShadows);
  ui::Button& volume = stateButton("ButtonGlobalVolume", "options.postProcessing");
  quick.buttonGlobalText = volume.Owner().GetInChildren<ui::Label>();
  volume.onClick.Bind(quick, &GameOptions::ToggleGlobalVolume);
  Size(TextButton(OptionsPanel::Line(list, Say("options.quick.fps")), "ToggleFPS",
                  Say("options.quick.switch")),
       260)
      .onClick.Bind(quick, &GameOptions::ToggleFPS);

  // Its caption is the slider's reading, which the panel writes itself.
  Object& scale = Row(list, 10, "Line");
  quick.txtSliderRender = Size(Readout(scale, "txtSliderRender"), 380);
  quick.sliderRender = SliderBar(scale, "sliderRender", 0.25f, 0.95f);
  quick.sliderRender->onChanged.Bind(quick, [&quick](float share) {
    Graphics::Settings().renderScale = share;
    quick.UpdateUI();
  });

  ui::Toggle& dust = Switch(list, "Particles", Say("options.particles"));
  dust.onChanged.Bind(quick, &GameOptions::Particles);

  // The button exists only if an address is configured. The handler copies the text, since `site`
  // ends with this statement.
  if (std::string site = Config::Text("linkSite"); !site.empty())
    TextButton(list, "linkSite", Say("options.linkSite"), Tone::Plain, "web")
        .onClick.Bind(quick, [&quick, site] { quick.OpenLink(site); });

  // Shows the switches as they stand whenever the tab comes up.
  list.Add<ActEnable>()._OnEnable.Bind(quick, [&quick, showQuality, &dust] {
    showQuality();
    // Reads the light itself, so mainLight, like globalVolume below, must be set before the tab
    // first comes up.
    quick.buttonText->text = quick.mainLight->shadows == Shadows::Off ? "Desativada" : "Ativada";
    quick.buttonGlobalText->text = quick.globalVolume->ActiveSelf() ? "Ativado" : "Desativado";
    quick.sliderRender->SetSilently(Graphics::Settings().renderScale);
    quick.UpdateUI();
    dust.SetSilently(SurfacePreset::Shared().emitParticles);
  });
}

}  // namespace

// Needs the HUD and the sky to be in place. Run it before BuildSpawnScreen and BuildWorldOptions,
// which use the `leave` button and the driving list that it stores in the scene.
void BuildPauseScreen(GameScene& scene) {
  Object& screen = Screen("PauseScreen", Style::kPauseOrder);
  Object& root = Backdrop(screen, "Pause", Style::kDim);
  // Hidden before the enable and disable handlers are bound below, so that building the screen
  // does not itself call Pause.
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
  // Stays empty here, as a place for further actions; the spacer after it keeps the leave button
  // at the foot of the panel.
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
  scene.pause->globalVolume = BuildGlobalVolume(*Options::Get().postProcessing);
  AddQuickTab(*scene.pause, options);
  // Before the world's options are applied, so that theirs hold where both speak.
  scene.pause->LoadSettings();
}

}  // namespace korvo
