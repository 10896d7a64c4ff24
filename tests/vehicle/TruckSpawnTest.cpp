#include "platform/dynamics/Dashboard.h"
#include "platform/render/Camera.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Rect.h"
#include "shell/Layers.h"
#include "vehicle/FleetTest.h"
#include "vehicle/camera/CinematicCarCamera.h"
#include "vehicle/camera/ControladorDeMovimentoUI.h"
#include "vehicle/camera/FollowCameraHeight.h"
#include "vehicle/camera/OrbitTouchArea.h"
#include "vehicle/camera/VehicleCameraController.h"
#include "vehicle/onfoot/SetPlayer.h"

namespace korvo {
namespace {

/// Hears its object being switched off, which several receivers do to what they bind.
struct SwitchedOff : Component {
  std::function<void()> heard;
  void OnDisable() override {
    if (heard) heard();
  }
};

/// The camera rig, which the circling camera switches off when it takes the view.
struct WatchedRig : VehicleCameraController {
  std::function<void()> heard;
  void OnDisable() override {
    if (heard) heard();
    VehicleCameraController::OnDisable();
  }
};

TEST_F(FleetTest, TheSceneHearsOfANewTruckInAFixedOrder) {
  Object& screen = Object::Create("UI");
  screen.Add<ui::Canvas>();
  auto& dashboard = screen.Add<Dashboard>();
  auto& area = Make<OrbitTouchArea>();
  auto& rig = Make<WatchedRig>([&](WatchedRig& made) {
    made.Owner().Add<Camera>();
    made.attachTo.orbitArea = made.mouseOrbit.orbitArea = area;
    made.mouseOrbit.collisionLayers = MaskOf(Layers::kDefault);
  });
  auto& door = Make<SetPlayer>([](SetPlayer& made) {
    made.player = Object::Create("Walker");
    made.entrar = Object::Create("entrar").Add<ui::Button>();
    made.sair = Object::Create("sair").Add<ui::Button>();
  });
  Make<ControladorDeMovimentoUI>([&](ControladorDeMovimentoUI& made) {
    made.vehicleCamera = rig;
    made.sliderFov = Object::Create("Lens").Add<ui::Slider>();
  });
  auto& circling = Make<CinematicCarCamera>([&](CinematicCarCamera& made) { made.vehicleCamera = rig; });
  auto& overhead = Make<FollowCameraHeight>();

  // Who has heard at each moment that can be seen from outside, in the order of the announcement.
  std::vector<std::string> moments;
  auto note = [&](const char* moment) {
    std::string heard = moment;
    heard += ':';
    for (auto [told, name] : {std::pair{bool(dashboard.vehicle), 'D'},
                              {bool(rig.target), 'C'},
                              {bool(door.truck), 'W'},
                              {bool(circling.target), 'Z'},
                              {bool(overhead.target), 'O'}})
      if (told) heard += name;
    moments.push_back(heard);
  };
  auto& overheadOff = overhead.Owner().Add<SwitchedOff>();
  overheadOff.heard = [&] { note("overhead"); };
  Object& spawned = Instantiate(TruckTemplate(Named(TruckDesigns(), "rodovia")));
  // The seat editor switches the cab's camera point off while it sets it where the driver left it.
  auto& seatOff = spawned.Find("CameraPos/1")->Add<SwitchedOff>();
  seatOff.heard = [&] { note("editor"); };
  rig.heard = [&] { note("circling"); };
  Frames(2);
  EXPECT_EQ(moments, (std::vector<std::string>{"editor:DCW", "circling:DCWZ", "overhead:DCWZO"}));
  overheadOff.heard = seatOff.heard = rig.heard = nullptr;  // the scene outlives this test's notes
}

}  // namespace
}  // namespace korvo
