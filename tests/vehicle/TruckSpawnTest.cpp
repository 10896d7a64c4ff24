#include "platform/dynamics/Dashboard.h"
#include "platform/render/Camera.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Rect.h"
#include "shell/Layers.h"
#include "vehicle/FindTruck.h"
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

/// The receivers of a new truck that can be seen to have heard of it, and a note of who has at a moment.
class TruckSpawnTest : public FleetTest {
 protected:
  void SetUp() override {
    FleetTest::SetUp();
    Object& screen = Object::Create("UI");
    screen.Add<ui::Canvas>();
    dashboard = screen.Add<Dashboard>();
    auto& area = Make<OrbitTouchArea>();
    rig = Make<WatchedRig>([&](WatchedRig& made) {
      made.Owner().Add<Camera>();
      made.attachTo.orbitArea = made.mouseOrbit.orbitArea = area;
      made.mouseOrbit.collisionLayers = MaskOf(Layers::kDefault);
    });
    door = Make<SetPlayer>([](SetPlayer& made) {
      made.player = Object::Create("Walker");
      made.entrar = Object::Create("entrar").Add<ui::Button>();
      made.sair = Object::Create("sair").Add<ui::Button>();
    });
    Make<ControladorDeMovimentoUI>([&](ControladorDeMovimentoUI& made) {
      made.vehicleCamera = rig;
      made.sliderFov = Object::Create("Lens").Add<ui::Slider>();
    });
    circling = Make<CinematicCarCamera>([&](CinematicCarCamera& made) { made.vehicleCamera = rig; });
    overhead = Make<FollowCameraHeight>();
  }
  void TearDown() override {
    for (SwitchedOff* probe : Object::FindAll<SwitchedOff>(Search::All)) probe->heard = nullptr;
    rig->heard = nullptr;  // the scene outlives this test's notes
    FleetTest::TearDown();
  }

  /// Who has heard at each moment that can be seen from outside, in the order of the announcement.
  void Note(const char* moment) {
    std::string heard = moment;
    heard += ':';
    for (auto [told, name] : {std::pair{bool(dashboard->vehicle), 'D'},
                              {bool(rig->target), 'C'},
                              {bool(door->truck), 'W'},
                              {bool(circling->target), 'Z'},
                              {bool(overhead->target), 'O'}})
      if (told) heard += name;
    moments.push_back(heard);
  }

  Ref<Dashboard> dashboard;
  Ref<WatchedRig> rig;
  Ref<SetPlayer> door;
  Ref<CinematicCarCamera> circling;
  Ref<FollowCameraHeight> overhead;
  std::vector<std::string> moments;
};

TEST_F(TruckSpawnTest, TheSceneHearsOfANewTruckInAFixedOrder) {
  overhead->Owner().Add<SwitchedOff>().heard = [&] { Note("overhead"); };
  Object& spawned = Instantiate(TruckTemplate(Named(TruckDesigns(), "rodovia")));
  // The seat editor switches the cab's camera point off while it sets it where the driver left it.
  spawned.Find("CameraPos/1")->Add<SwitchedOff>().heard = [&] { Note("editor"); };
  rig->heard = [&] { Note("circling"); };
  Frames(2);
  EXPECT_EQ(moments, (std::vector<std::string>{"editor:DCW", "circling:DCWZ", "overhead:DCWZO"}));
}

TEST_F(TruckSpawnTest, BindingsHearTheirTurnFirstAndAReceiverThatIsSwitchedOffIsPassedOver) {
  // As the driving screen does with panels that it keeps hidden until there is a truck.
  Object& hidden = Object::Create("Hidden");
  hidden.SetActive(false);
  constexpr std::pair<SpawnTurn, const char*> kTurns[] = {
      {SpawnTurn::Camera, "camera"},     {SpawnTurn::Walker, "walker"},    {SpawnTurn::Mud, "mud"},
      {SpawnTurn::SeatEditor, "seat"},   {SpawnTurn::Fuel, "fuel"},        {SpawnTurn::Driving, "driving"},
      {SpawnTurn::Circling, "circling"}, {SpawnTurn::Overhead, "overhead"}};
  for (auto [turn, name] : kTurns)
    FindTruck::OnSpawn(turn).Bind(hidden, [this, name](Object&) { Note(name); });
  circling->Owner().SetActive(false);
  Instantiate(TruckTemplate(Named(TruckDesigns(), "rodovia")));
  Frames(2);
  EXPECT_EQ(moments, (std::vector<std::string>{"camera:D", "walker:DC", "mud:DCW", "seat:DCW", "fuel:DCW",
                                               "driving:DCW", "circling:DCW", "overhead:DCW"}));
  EXPECT_TRUE(overhead->target);
  EXPECT_FALSE(circling->target);
}

}  // namespace
}  // namespace korvo
