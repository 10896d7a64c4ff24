// The camera that follows the truck, and the driving screen's gear selector and cruise panel.
#include "content/scenes/GameScene.h"
#include "content/screens/Hud.h"
#include "controls/TouchDrivingInput.h"
#include "platform/render/Camera.h"
#include "shell/Layers.h"
#include "vehicle/FindTruck.h"
#include "vehicle/camera/OrbitTouchArea.h"
#include "vehicle/camera/VehicleCameraController.h"
#include "vehicle/gearbox/CruiseControlUI.h"
#include "vehicle/gearbox/SeletorDNR.h"

namespace korvo {

using namespace Widgets;

namespace {

void AddCameraRig(GameScene& scene) {
  auto& area = Backdrop(HudCanvas(*scene.hud.screens, "Orbit", 1), "orbitArea", kClear).Add<OrbitTouchArea>();
  auto& rig = scene.camera.Owner().Add<VehicleCameraController>();
  rig.attachTo.orbitArea = rig.mouseOrbit.orbitArea = area;
  rig.mouseOrbit.collisionLayers = MaskOf(Layers::kDefault, Layers::kRoad);
  rig.mouseOrbit.distance = 14;
  rig.mouseOrbit.initialY = 12;
  scene.camera.sensorHeight = 12;
  scene.camera.lensShift.y = -0.1f;  // lifts the truck clear of the instruments
  scene.hud.sceneInput->changeCameraButton->onClick.Bind(rig, &VehicleCameraController::NextCameraMode);
}

ui::Button& AddKey(Object& column, const char* name, const char* caption, float size) {
  Object& key = ui::AddRect(column, name).Owner();
  Stretchy(key, 1, 1);
  Round(key, kWhite);
  HudLabel(RectOf(Layer(key, "Caption")), caption, size).bold = true;
  return Clickable(key);
}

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
  FindTruck::ToGameSettings.Bind(panel, [&panel](Object&) { panel.SetActive(true); });
}

void AddCruisePanel(Hud& hud) {
  Object& panel = HudLayout::kCruisePanel.In(*hud.buttons, "Cruise");
  auto& row = panel.Add<ui::Stack>(ui::Stack::Direction::Row, 4);
  row.align = ui::Align::Center;
  row.padding = ui::Padding::All(6);
  HudGlass(panel, 30);
  auto& cruise = hud.Owner().Add<CruiseControlUI>();
  cruise.cruiseControlButton = hud.input->cruiseControlButton;
  cruise.cruiseControlSpeedDecrease = HudButton(panel, "cruiseControlSpeedDecrease", "minus", 56);
  cruise.textSpeed = Size(Paragraph(panel, {}, 20), 60);
  cruise.textBtnOnOff = Stretchy(Readout(panel, "textBtnOnOff", 19, Style::kMuted));
  cruise.textSpeed->align = cruise.textBtnOnOff->align = ui::Align::Center;
  cruise.cruiseControlSpeedIncrease = HudButton(panel, "cruiseControlSpeedIncrease", "plus", 56);
}

}  // namespace

void BuildDriving(GameScene& scene) {
  AddCameraRig(scene);
  AddSelector(scene.hud);
  AddCruisePanel(scene.hud);
}

}  // namespace korvo
