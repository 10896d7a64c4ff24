// A fixture with the game's own driving screen and a plain tractor that the player drives.
#pragma once

#include "content/screens/Hud.h"
#include "controls/GamepadInputVeiculo.h"
#include "controls/TouchDrivingInput.h"
#include "support/Hands.h"
#include "support/Rigs.h"

namespace korvo {

class DrivingTest : public HandsTest {
 protected:
  using G = GamepadInput;

  void SetUp() override {
    Rigs::Plain();
    truck = Rigs::Truck();
    truck->input.fromPlayer = true;
    BuildHud();
  }
  void BuildHud() {
    Assemble([this] { hud = Hud::Build(); });
    screen = hud->input;
    Frames(2);
  }
  Object& Named(std::string_view name) const {
    Object* found = Object::FindByName(name);
    if (!found) throw std::runtime_error("nothing shown is called " + std::string(name));
    return *found;
  }
  void ClickOn(std::string_view name) { Click(*Named(name).Get<ui::Rect>()); }
  /// Counts the button's clicks from now on.
  const int& Clicks(ui::Button& button) {
    int& count = clicks[&button];
    button.onClick.Add(&button, [&count] { ++count; });
    return count;
  }

  Ref<Vehicle> truck;
  Ref<Hud> hud;
  Ref<TouchDrivingInput> screen;

 private:
  std::map<const ui::Button*, int> clicks;
};

}  // namespace korvo
