// A fixture with the game's own trucks, trailers and driving screen on a plain.
#pragma once

#include "content/screens/Hud.h"
#include "content/screens/Words.h"
#include "content/vehicles/Templates.h"
#include "controls/TouchDrivingInput.h"
#include "shell/settings/Options.h"
#include "support/Hands.h"
#include "support/Rigs.h"

namespace korvo {

// SetUp makes the plain and the driving screen but no truck. A test calls Spawn before Tow or
// Part, since both use `truck` without a check.
class FleetTest : public HandsTest {
 protected:
  void SetUp() override {
    Options::Get();
    Rigs::Plain();
    Assemble([this] { screen = Hud::Build().input; });
  }
  template <class Design>
  static const Design& Named(const std::vector<Design>& designs, std::string_view id) {
    // The id must be among the designs: the search result is used as it is, and a miss would read
    // past the end.
    return *std::ranges::find(designs, id, &Design::id);
  }
  /// Driven from code, with the engine starting.
  void Spawn(std::string_view id) {
    truck = Instantiate(TruckTemplate(Named(TruckDesigns(), id))).Get<Vehicle>();
    truck->input.fromPlayer = false;
    truck->engine.Start();
    Frames(2);
  }
  Vehicle& Tow(std::string_view id) {
    // Made 40 behind the origin, clear of a truck that has just been spawned there, and coupled
    // once both have had two frames.
    Vehicle& trailer = *Instantiate(TrailerTemplate(Named(TrailerDesigns(), id)), {0, 0, -40}).Get<Vehicle>();
    Frames(2);
    Rigs::Coupled(*truck, trailer);
    RunFor(1);
    return trailer;
  }
  template <class T>
  T& Part() {
    return *truck->Get<T>();
  }

  Ref<Vehicle> truck;
  Ref<TouchDrivingInput> screen;
};

}  // namespace korvo
