// The options that only the world has, and the component that applies them all.
#include "content/scenes/GameScene.h"
#include "content/screens/Hud.h"
#include "content/screens/OptionsPanel.h"
#include "controls/TouchDrivingInput.h"
#include "platform/render/Camera.h"
#include "platform/sky/Sky.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/Options.h"
#include "shell/widgets/ScreenEffects.h"
#include "vehicle/FindTruck.h"
#include "vehicle/camera/VehicleCameraController.h"
#include "vehicle/gearbox/CruiseControlUI.h"

namespace korvo {

using namespace Widgets;

namespace {

// The position in the array is the value of the choice: for the gearbox, 0 is automatic and 1 is
// manual.
std::array<Ref<ui::Toggle>, 2> Pair(Object& list, const std::string& name, const char* caption,
                                    const char* first, const char* second) {
  Object& line = OptionsPanel::Line(list, Say(caption));
  return {Choice(line, name + "0", Say(first)), Choice(line, name + "1", Say(second))};
}

void AddControls(GameScene& scene, GameSettings& settings) {
  Object& list = *scene.drivingOptions;
  settings.sliderSensibilidade =
      SliderBar(OptionsPanel::Line(list, Say("options.sensitivity")), "sliderSensibilidade", 10, 30);
  // Set silently and before the handler is bound, so that showing the stored value does not count
  // as a change.
  settings.sliderSensibilidade->SetSilently(GamePrefs::SensiControl());
  settings.sliderSensibilidade->onChanged.Bind(settings,
                                               [&settings](float) { settings.AlterarSensibilidade(); });
  settings.marchasToggles =
      Pair(list, "marchasToggles", "options.gearbox", "options.value.automatic", "options.value.manual");
  settings.steeringOrbitToggles =
      Pair(list, "steeringOrbitToggles", "options.orbit", "options.value.no", "options.value.yes");
  // Each handler keeps its own copy of `choice`, so marchasToggles[1] reports 1. The toggle's new
  // state is not passed on.
  for (int choice : {0, 1}) {
    settings.marchasToggles[choice]->onChanged.Bind(
        settings, [&settings, choice](bool) { settings.AlterarTipoMarcha(choice); });
    settings.steeringOrbitToggles[choice]->onChanged.Bind(
        settings, [&settings, choice](bool) { settings.ToggleSteeringOrbit(choice); });
  }

  const HudLayout::Slot& gears = HudLayout::kGearSelector;
  // Derived from the gear selector's slot: same anchor and width, 50 high, and moved up by the
  // selector's height plus 8. A selector 200 high would put it 208 further up, and moving the
  // selector moves this key too.
  Object& key =
      HudLayout::Slot{gears.anchor, gears.position + Vec2(0, gears.size.y + 8), {gears.size.x, 50}}.In(
          *scene.hud.buttons, "btnToggleTransmission");
  Round(key, Style::kGlass);
  HudLabel(RectOf(Layer(key, "Caption")), "AT", 26).bold = true;
  settings.btnToggleTransmission = Clickable(key);
}

/// Tells the driver how to get going, for the first moments after the spawn.
void AddStartHint(Hud& hud) {
  Object& hint = Panel(*hud.driving, "StartHint", 18, Style::kGlass);
  // Anchored to the middle of the top edge, 220 below it.
  Pin(hint, {0.5f, 1}, {0, -220}, 560);  // clear of the open drawer
  Paragraph(hint, Say("hud.start"), 26);
  hint.Add<ui::Group>().blocksPointer = false;
  auto& fade = hint.Add<Fade>();
  // With the fade below, the hint lasts 12 + 1.5 = 13.5 s.
  fade.delayBeforeFade = 12;
  fade.fadeDuration = 1.5f;
  hint.SetActive(false);
  FindTruck::OnSpawn(SpawnTurn::Driving).Bind(hint, [&hint](Object&) { hint.SetActive(true); });
}

}  // namespace

// Run this after BuildPauseScreen, which supplies the driving list and the leave button. The
// vehicle camera and the cruise control must exist too, as they are looked up just once, here.
void BuildWorldOptions(GameScene& scene) {
  const Options& options = Options::Get();
  // Lives on an object of its own and not in the pause dialog, so hiding the dialog does not
  // disable it.
  auto& settings = Object::Create("Settings").Add<GameSettings>();
  settings._grafico = options.graficos;
  settings._sombras = options.sombras;
  settings._fps = options.fps;
  settings._cloudQuality = options.nuvemQualidade;
  settings._controle = options.controle;
  settings._renderScale = options.renderScale;
  settings._opacidade = options.opacidade;
  settings._particulas = options.particles;
  settings._retornoDirecao = options.retornarCentro;

  settings.mainLight = scene.sky.light;
  settings.todSky = scene.sky;
  settings.vehicleCamera = Object::FindFirst<VehicleCameraController>(Search::All);
  settings.cruiseControlUI = Object::FindFirst<CruiseControlUI>(Search::All);
  settings.mobileVehicleInput = scene.hud.input;
  settings.controlesGroup = scene.hud.controls;
  settings.painelAuto = scene.hud.painelAuto;
  settings.painelManual = scene.hud.painelManual;
  // The spawn screen's back button raises this same click, so going back from there saves as well.
  scene.leave->onClick.Bind(settings, &GameSettings::SaveGame);
  AddControls(scene, settings);
  AddStartHint(scene.hud);
}

}  // namespace korvo
