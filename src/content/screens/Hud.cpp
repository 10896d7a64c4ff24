/*
 * Assembles the play screens: canvases, layers and buttons, with each button stored in the input
 * component that reads it. Hud::Build runs the helpers in a fixed order, because they share the
 * Hud and rely on the objects and inputs that earlier steps put there. Some panels are left empty
 * or switched off for other features to fill or show.
 */
#include "content/screens/Hud.h"

#include "content/screens/HudIcons.h"
#include "content/screens/HudParts.h"
#include "content/screens/Widgets.h"
#include "controls/FixedTouchField.h"
#include "controls/JoyStick.h"
#include "controls/TouchDrivingInput.h"
#include "platform/ui/Shapes.h"

namespace korvo {
namespace {

using namespace HudLayout;
using Widgets::Layer;

// The look area lies lowest, so the sticks and buttons above it get a touch first.
constexpr int kLookOrder = 5, kDrivingOrder = 10, kAlwaysOrder = 12;

// Adds the grid to the object it is given and returns that same object, so the call can wrap the
// slot's creation.
Object& ButtonGrid(Object& object) {
  auto& grid = object.Add<ui::Grid>();
  grid.cellSize = Vec2(kButton);
  grid.spacing = Vec2(kGap);
  return object;
}

void BuildSignalButtons(Hud& hud) {
  TouchDrivingInput& input = *hud.input;
  Object& grid = ButtonGrid(kSignalButtons.In(*hud.buttons, "Signals"));
  input.leftBlinkerButton = HudButton(grid, "leftBlinkerButton", "arrow-left-bold");
  input.hazardLightsButton = HudButton(grid, "hazardLightsButton", "hazards");
  input.rightBlinkerButton = HudButton(grid, "rightBlinkerButton", "arrow-right-bold");
  // One switch steps through off, low and high.
  input.lowBeamLightsButton = input.highBeamLightsButton =
      HudButton(grid, "highBeamLightsButton", "headlight");
  input.flashLightsButton = HudButton(grid, "flashLightsButton", "flash-to-pass");
  // The steering mode shows one of the three.
  input.hornButton = HudButton(grid, "hornButton", "horn");
  input.hornButton1 = HudButton(grid, "hornButton1", "horn");
  input.hornButton2 = HudButton(grid, "hornButton2", "horn");
}

// Also makes the two gear panels. Needs `hud.buttons` and `hud.input`.
void BuildPowerButtons(Hud& hud) {
  TouchDrivingInput& input = *hud.input;
  Object& grid = ButtonGrid(kPowerButtons.In(*hud.buttons, "Power"));
  input.enginebrakeButton = HudButton(grid, "enginebrakeButton", "engine-brake");
  input.cruiseControlButton = HudButton(grid, "cruiseControlButton", "speedometer");
  input.engineStartStopButton = HudButton(grid, "engineStartStopButton", "power");
  input.handbrakeButton = HudButton(grid, "handbrakeButton", "handbrake");

  // Both panels take the same slot, so just one should be on at a time; the manual one starts off.
  hud.painelAuto = kGearSelector.In(*hud.buttons, "painelAuto");
  hud.painelManual = kGearSelector.In(*hud.buttons, "painelManual");
  hud.painelManual->Add<ui::Stack>(ui::Stack::Direction::Column, kGap).align = ui::Align::Bottom;
  input.shiftUpButton =
      HudButton(*hud.painelManual, "shiftUpButton", "chevron-double-up", kGearSelector.size.x);
  input.shiftDownButton =
      HudButton(*hud.painelManual, "shiftDownButton", "chevron-double-down", kGearSelector.size.x);
  hud.painelManual->SetActive(false);
}

// Buttons here line up to the right. Other features add theirs to this row later and move them to
// its front with SetSiblingIndex(0).
void BuildTopButtons(Hud& hud) {
  hud.topButtons = kTopButtons.In(*hud.always, "TopButtons");
  hud.topButtons->Add<ui::Stack>(ui::Stack::Direction::Row, kGap).align = ui::Align::Right;
  hud.sceneInput->changeCameraButton = HudButton(*hud.topButtons, "changeCameraButton", "video-switch");
  // There is only ever one vehicle to drive.
  hud.sceneInput->changeVehicleButton = HudButton(*hud.topButtons, "changeVehicleButton", "swap-horizontal");
  hud.sceneInput->changeVehicleButton->Owner().SetActive(false);
}

// These canvases hang from the Hud's own object, not from `screens`, so photo mode can switch
// `screens` off and keep its own controls.
void BuildOnFootControls(Hud& hud) {
  hud.lookArea = HudLookArea(HudCanvas(hud.Owner(), "Look", kLookOrder));
  hud.walking = HudCanvas(hud.Owner(), "Walking", kDrivingOrder);
  hud.walkStick = HudJoystick(*hud.walking, "joyStick");
  hud.flying = HudCanvas(hud.Owner(), "Flying", kDrivingOrder);
  hud.flyStick = HudJoystick(*hud.flying, "joyStick2");
  // For the look area this switches off the area's own object, which is what PlayerPresence later
  // switches on.
  for (Object* object : {&hud.lookArea->Owner(), hud.walking.Get(), hud.flying.Get()})
    object->SetActive(false);
}

}  // namespace

// Both inputs are added before any helper runs, since the helpers store their buttons in them.
Hud& Hud::Build() {
  Object& root = Object::Create("Hud");
  auto& hud = root.Add<Hud>();
  hud.input = root.Add<TouchDrivingInput>();
  hud.sceneInput = root.Add<TouchSceneInput>();
  hud.screens = root.AddChild("Screens");
  hud.always = HudCanvas(*hud.screens, "Always", kAlwaysOrder);
  hud.driving = HudCanvas(*hud.screens, "UI", kDrivingOrder);
  BuildInstruments(hud);
  BuildTopButtons(hud);

  // Three things hide controls, each by its own rule, so each has its own layer.
  hud.controls = Layer(*hud.driving, "Controls").Add<ui::Group>();
  // Nested from the outside in: Controls carries the opacity, this layer is what the player may
  // hide, and uiToque holds the steering and pedals. Switching one off hides those inside it as
  // well.
  hud.buttons = Layer(hud.controls->Owner(), "botoesUIToque");
  Object& steeringAndPedals = Layer(*hud.buttons, "uiToque");
  BuildSignalButtons(hud);
  BuildPowerButtons(hud);
  BuildEquipment(hud);
  BuildSteeringAndPedals(hud, steeringAndPedals);
  BuildOnFootControls(hud);
  BuildBindings(hud, steeringAndPedals);
  // Comes after the buttons are made, because the mode picks which of the three horn buttons
  // shows.
  hud.input->SetDirectionMode(TouchDrivingInput::kButtons);
  return hud;
}

}  // namespace korvo
