// The driving screen's gear selector, cruise panel and optional equipment, and the tow service.
#include "content/map/MapPlan.h"
#include "content/scenes/GameScene.h"
#include "content/screens/Hud.h"
#include "content/screens/HudIcons.h"
#include "controls/TouchDrivingInput.h"
#include "freight/jobs/FreteUI.h"
#include "platform/core/Text.h"
#include "shell/zones/ZoneManager.h"
#include "vehicle/FindTruck.h"
#include "vehicle/Guincho.h"
#include "vehicle/cab/VehicleMirrors.h"
#include "vehicle/dirt/Lameiro.h"
#include "vehicle/gearbox/CambioAuto.h"
#include "vehicle/gearbox/CruiseControlUI.h"
#include "vehicle/gearbox/SeletorDNR.h"
#include "vehicle/onfoot/SetPlayer.h"

namespace korvo {

using namespace Widgets;

namespace {

// One key of the selector column. The three calls for D, N and R pass size 36 and PWR passes 22,
// as its caption has three letters. The whole white rectangle is the button, not just the caption.
ui::Button& AddKey(Object& column, const char* name, const char* caption, float size) {
  Object& key = ui::AddRect(column, name).Owner();
  Stretchy(key, 1, 1);
  Round(key, kWhite);
  HudLabel(RectOf(Layer(key, "Caption")), caption, size).bold = true;
  return Clickable(key);
}

// Fills `painelAuto`, which Hud::Build leaves empty, so the Hud must be built first. The
// selector's references are set here while the panel is built, and the panel is then switched off
// until a truck spawns.
void AddSelector(Hud& hud) {
  Object& panel = Panel(*hud.painelAuto, "Selector", 8, Style::kGlass);
  panel.Get<ui::Stack>()->spacing = 6;
  RectOf(panel).Stretch();
  auto& selector = panel.Add<SeletorDNR>();
  selector.corAtivo = Style::kGood.Shaded(0.7f);
  selector.corInativo = Style::kButton;
  selector.btnPower = AddKey(panel, "btnPower", "PWR", 22);
  selector.btnD = AddKey(panel, "btnD", "D", 36);
  selector.btnN = AddKey(panel, "btnN", "N", 36);
  selector.btnR = AddKey(panel, "btnR", "R", 36);
  selector.txtMarcha = Readout(panel, "txtMarcha", 24, Style::kAccent);
  selector.txtMarcha->align = ui::Align::Center;
  // It looks for the gearbox when it starts, so it waits for the truck.
  panel.SetActive(false);
  // Safe to repeat for a later truck, as switching on an active panel changes nothing.
  FindTruck::OnSpawn(SpawnTurn::Driving).Bind(panel, [&panel](Object&) { panel.SetActive(true); });
}

// Builds the strip in reading order: minus, current speed, on/off text, plus. The speed keeps a
// fixed width of 60 and the on/off text takes the room that is left.
void AddCruisePanel(Hud& hud) {
  Object& panel = HudLayout::kCruisePanel.In(*hud.buttons, "Cruise");
  auto& row = panel.Add<ui::Stack>(ui::Stack::Direction::Row, 4);
  row.align = ui::Align::Center;
  row.padding = ui::Padding::All(6);
  HudGlass(panel, 30);
  // The component goes on the Hud's own object, not on the panel, so hiding the panel does not
  // switch it off.
  auto& cruise = hud.Owner().Add<CruiseControlUI>();
  // The on/off button is not made here: it is the one that BuildPowerButtons put among the power
  // buttons.
  cruise.cruiseControlButton = hud.input->cruiseControlButton;
  cruise.cruiseControlSpeedDecrease = HudButton(panel, "cruiseControlSpeedDecrease", "minus", 56);
  cruise.textSpeed = Size(Paragraph(panel, {}, 20), 60);
  cruise.textBtnOnOff = Stretchy(Readout(panel, "textBtnOnOff", 19, Style::kMuted));
  cruise.textSpeed->align = cruise.textBtnOnOff->align = ui::Align::Center;
  cruise.cruiseControlSpeedIncrease = HudButton(panel, "cruiseControlSpeedIncrease", "plus", 56);
}

/// With the manual transmission in D, the gearbox itself takes the shift buttons' presses, keeping to the
/// forward gears; otherwise, and for the step down from first, the vehicle shifts as it always does.
void BindManualShifts(TouchDrivingInput& input, CambioAuto& gearbox) {
  // `way` is 1 for up and -1 for down. The handler copies `way` and refers to the gearbox and the
  // button themselves, so it does not depend on this local lambda once the function has returned.
  auto take = [&gearbox](TouchButton& button, int way) {
    button.onDown.Bind(gearbox, [&gearbox, &button, way](const ui::PointerEvent&) {
      // Returning early leaves `hasBeenClicked` alone, which hands the press to the vehicle. In
      // gear 1 a down press returns here; in gear 3 it goes on to DesceManual and the flag is
      // cleared.
      if (!gearbox.MayShiftByHand() || (way < 0 && gearbox.MarchaAtual() <= 1)) return;
      way > 0 ? gearbox.SobeManual() : gearbox.DesceManual();
      button.hasBeenClicked = false;  // the vehicle must not shift a second time
    });
  };
  take(*input.shiftUpButton, 1);
  take(*input.shiftDownButton, -1);
}

// The button is made once, but its action is bound when a truck spawns, because the mirrors belong
// to the truck. A truck without VehicleMirrors binds nothing.
void AddMirrorSwitch(Hud& hud) {
  TouchButton& button = hud.AddEquipment("btnMirrors", "mirror", "hud.mirrors");
  FindTruck::OnSpawn(SpawnTurn::Driving).Bind(button, [&button](Object& truck) {
    if (auto* mirrors = truck.Get<VehicleMirrors>())
      button.onClick.Bind(*mirrors, [mirrors] { mirrors->SwitchMirror(); });
  });
}

/// Each truck shows those that it has.
void AddOptionalEquipment(Hud& hud) {
  // These two are made here and hidden at once; the two below already exist on the input and are
  // only hidden.
  hud.AddEquipment("btnAxleSuspended", "axle", "hud.liftAxle").Owner().SetActive(false);
  hud.AddEquipment("btnRideHeight", "suspension", "hud.rideHeight").Owner().SetActive(false);
  hud.input->buttonSusp->Owner().SetActive(false);
  hud.input->eixoBtn->Owner().SetActive(false);
}

// Handed to Guincho as a builder, not called here. Its order is one below the pause screen's, so
// the pause screen stays on top. The fee shown is Guincho::kFee itself, so the text follows a
// change to that constant.
void BuildTowPanel(Object& root) {
  Object& canvas = HudCanvas(root, "Canvas", Style::kPauseOrder - 1);
  Object& column = Column(Backdrop(canvas, "Backdrop", Style::kBackdrop), 20);
  Pin(column, Vec2(0.5f), {}, 900);
  Illustration(column, "Icon", HudIcons::Icon("tow"), Vec2(180)).keepAspect = true;
  Title(column, Say("tow.title").Now()).align = ui::Align::Center;
  Paragraph(column, Say("tow.fee").Now() + ": " + Text::Currency(Guincho::kFee), Style::kTextSize,
            Style::kAccent)
      .align = ui::Align::Center;
}

void AddTowService(ZoneManager& zones) {
  auto& tow = Object::Create("Guincho").Add<Guincho>();
  tow.panelTeleportingPrefab = {"Towing", BuildTowPanel};
  // The tow points follow the loaded zone. None exist until a zone is loaded after this binding.
  zones.onLoadZone.Bind(tow, [&tow](int zone) {
    // The exchange empties the list before the old points are destroyed, so it never holds a
    // destroyed one. The new points then stand 0.05 above their spots: a spot at height 12 gives
    // 12.05.
    for (Object* point : std::exchange(tow.localcidades, {})) point->Destroy();
    for (const Spot& spot : TheMap().zones.at(zone).towPoints)
      tow.localcidades.emplace_back(
          tow.Owner().AddChild("Point", spot.position + kUp * 0.05f, spot.Rotation()));
  });
}

}  // namespace

// BuildOnFoot must come first, as it sets `scene.door`, which the next statement dereferences. The
// Hud in `scene` must be complete by now too, since the helpers below use its panels and buttons.
void BuildDriving(GameScene& scene) {
  BuildOnFoot(scene);
  // The jobs are for the truck: a walker has nothing to take them with. A notice or the pay stays up.
  scene.door->onExit.Bind(*scene.door, [] {
    if (FreteUI::Shows(FreteUI::kJobList)) FreteUI::CloseAll();
  });
  BuildCameras(scene);
  AddOptionalEquipment(scene.hud);
  AddTowService(scene.zones);
  Object::Create("Lameiro").Add<Lameiro>();
  AddSelector(scene.hud);
  AddCruisePanel(scene.hud);
  AddMirrorSwitch(scene.hud);
  // The capture refers to the input and not to `scene`, as this runs at a later spawn. A truck
  // without CambioAuto gets no binding, so its shift buttons go straight to the vehicle.
  FindTruck::OnSpawn(SpawnTurn::Driving).Bind(*scene.hud.input, [&input = *scene.hud.input](Object& truck) {
    if (auto* gearbox = truck.Get<CambioAuto>()) BindManualShifts(input, *gearbox);
  });
}

}  // namespace korvo
