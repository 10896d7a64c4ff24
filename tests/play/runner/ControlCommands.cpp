// Fingers, the binding screen's slots, and what the driven truck is being told.
#include <map>

#include "controls/TouchButton.h"
#include "platform/dynamics/Vehicle.h"
#include "platform/input/Input.h"
#include "platform/ui/ScrollView.h"
#include "play/runner/Player.h"
#include "vehicle/camera/VehicleCameraController.h"

namespace korvo {
namespace {

using Kind = InputEvent::Kind;

std::map<int, Vec2> fingers;

void Touch(Player& player, Kind kind, int finger) {
  Input::Push({.kind = kind, .position = fingers.at(finger), .index = finger});
  player.Frame();
}

/// `finger N TARGET` puts a finger on a control, until `lift N`.
PlayCommand finger("finger", [](Player& player, const std::string& arguments) {
  auto [number, target] = SplitWord(arguments);
  int id = RoundToInt(NumberIn(number));
  fingers[id] = player.Reach(target).Get<ui::Rect>()->ScreenCenter();
  Touch(player, Kind::TouchDown, id);
});

PlayCommand lift("lift", [](Player& player, const std::string& number) {
  Touch(player, Kind::TouchUp, RoundToInt(NumberIn(number)));
});

/// `move RIGHT UP` moves the mouse, in pixels.
PlayCommand move("move", [](Player& player, const std::string& arguments) {
  auto [right, up] = SplitWord(arguments);
  Input::Push(
      {.kind = Kind::MouseMove, .position = Input::MousePosition() + Vec2(NumberIn(right), NumberIn(up))});
  player.Frame();
});

/// `slot ACTION 0|1` scrolls the binding screen to that slot and clicks it.
PlayCommand slot("slot", [](Player& player, const std::string& arguments) {
  auto [action, number] = SplitWord(arguments);
  Object* found = Object::FindByName("Linha_" + action + "/Slot" + number);
  if (!found) throw PlayFailure("the binding screen shows no such slot");
  found->GetInParents<ui::ScrollView>()->Reveal(*found->Get<ui::Rect>());
  player.Click(found->Get<ui::Rect>()->ScreenCenter());
});

/// `wheel TARGET NOTCHES` turns the mouse wheel over a control, so many notches towards the player: down a
/// list.
PlayCommand wheel("wheel", [](Player& player, const std::string& arguments) {
  auto split = arguments.rfind(' ');
  if (split == std::string::npos) throw PlayFailure("say over what, and how many notches");
  std::vector<ui::PointerArea*> found = ControlsNamed(arguments.substr(0, split));
  if (found.empty()) throw PlayFailure("no such control is shown");
  Vec2 at = found.front()->Get<ui::Rect>()->ScreenCenter();
  Input::Push({.kind = Kind::MouseMove, .position = at});
  Input::Push(
      {.kind = Kind::Wheel, .position = {0, -static_cast<float>(NumberIn(arguments.substr(split + 1)))}});
  player.Frame();
});

/// How high the binding screen's list stands, in window pixels; it rises as the list scrolls down.
double BindingListHeight() {
  Object* list = Object::FindByName("Scroll/Conteudo");
  if (!list) throw PlayFailure("the binding screen is not built");
  return list->Get<ui::Rect>()->ToScreen({}).y;
}

int clicks = 0;

/// `count NAME` makes the probe "clicks" count the clicks of that button on the driving screen, shown or not.
PlayCommand count("count", [](Player&, const std::string& name) {
  for (TouchButton* button : Object::FindAll<TouchButton>(Search::All))
    if (button->Owner().name == name) return void(button->onClick.Add(button, [] { ++clicks; }));
  throw PlayFailure("there is no such button");
});

const VehicleCameraController& Rig() {
  const auto* rig = Object::FindFirst<VehicleCameraController>();
  if (!rig) throw PlayFailure("no camera follows the truck");
  return *rig;
}

PlayProbe Truck(const std::string& name, double (*read)(const Vehicle&)) {
  return {name, [read] {
            if (!Vehicle::Current()) throw PlayFailure("no truck is being driven");
            return read(*Vehicle::Current());
          }};
}

const PlayProbe probes[] = {
    {"clicks", [] { return clicks; }},
    {"bindingList", BindingListHeight},
    {"view", [] { return static_cast<int>(Rig().mode); }},
    {"orbitDistance", [] { return Rig().mouseOrbit.distance; }},
    Truck("throttle", [](const Vehicle& truck) -> double { return truck.input.throttle; }),
    Truck("brakes", [](const Vehicle& truck) -> double { return truck.input.brakes; }),
    Truck("steering", [](const Vehicle& truck) -> double { return truck.input.steering; }),
    Truck("horn", [](const Vehicle& truck) -> double { return truck.input.horn; }),
    Truck("handbrake", [](const Vehicle& truck) -> double { return truck.brakes.handbrake; }),
    Truck("engine", [](const Vehicle& truck) -> double { return truck.engine.Running(); }),
    Truck("gear", [](const Vehicle& truck) -> double { return truck.transmission.Gear(); }),
    Truck("kmh", [](const Vehicle& truck) -> double { return truck.ForwardVelocity() * kKmhPerMps; }),
    // 1 left, 2 right, 3 both.
    Truck("blinkers",
          [](const Vehicle& truck) -> double {
            return truck.lights.leftBlinkerOn + 2 * truck.lights.rightBlinkerOn;
          }),
    // 0 off, 1 low, 2 high.
    Truck("beams",
          [](const Vehicle& truck) -> double { return truck.input.highBeam ? 2 : truck.input.lowBeam; })};

}  // namespace
}  // namespace korvo
