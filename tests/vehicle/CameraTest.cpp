/*
 * Drives the camera rig with mouse, fingers and clicks and checks where it ends up, mostly in the
 * truck's own space. The fixture gives the rig and its orbit one shared touch area, whose
 * `pressing` flag the tests raise by hand to say that a gesture belongs to the camera. The last
 * test leaves the camera aside and checks when the driver may get out.
 */
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "shell/Layers.h"
#include "vehicle/FindCarga.h"
#include "vehicle/FleetTest.h"
#include "vehicle/camera/CameraMenu.h"
#include "vehicle/camera/CinematicOrbitCamera.h"
#include "vehicle/camera/OrbitTouchArea.h"
#include "vehicle/camera/VehicleCameraController.h"
#include "vehicle/gearbox/CambioAuto.h"
#include "vehicle/onfoot/SetPlayer.h"

namespace korvo {

namespace {

using Mode = VehicleCameraController::Mode;

class VehicleCameraTest : public FleetTest {
 protected:
  void SetUp() override {
    FleetTest::SetUp();
    area = Make<OrbitTouchArea>();
    rig = Make<VehicleCameraController>([this](VehicleCameraController& made) {
      made.Owner().Add<Camera>();
      made.attachTo.orbitArea = made.mouseOrbit.orbitArea = area;
      made.mouseOrbit.collisionLayers = MaskOf(Layers::kDefault);
    });
    Spawn("rodovia");
  }
  // In the truck's space x is to the side and z ahead, so a camera behind the truck has a negative
  // z wherever the truck stands or faces.
  Vec3 View() const { return truck->Owner().ToLocalPoint(rig->Owner().Position()); }
  void DragBy(Vec2 pixels) {
    area->pressing = true;
    Mouse(Kind::MouseDown, {640, 400});
    Mouse(Kind::MouseMove, Vec2(640, 400) + pixels);
    Mouse(Kind::MouseUp, Vec2(640, 400) + pixels);
    // Released before the pointer goes back to its starting place, so that the way back does not
    // count as a drag and the next one starts from the same point.
    area->pressing = false;
    Mouse(Kind::MouseMove, {640, 400});
  }

  Ref<OrbitTouchArea> area;
  Ref<VehicleCameraController> rig;
};

TEST_F(VehicleCameraTest, TheOrbitBacksOffAlongATrailerAndAWallPullsItInForGood) {
  RunFor(2);
  // The truck without a trailer is the measure for both checks: with the trailer the view must lie
  // over 15 further back, and without it return to within 0.2.
  float alone = View().z;
  Tow("rodotrem");
  RunFor(1);
  EXPECT_LT(View().z, alone - 15);
  DragBy({180, 0});
  RunFor(2);
  EXPECT_NEAR(rig->mouseOrbit._distance, 0, 1e-3f);
  DragBy({-180, 0});
  FindCarga::DestroyTrailer();
  RunFor(2);
  EXPECT_NEAR(View().z, alone, 0.2f);

  Object& wall = Rigs::Slab({40, 30, 1}, {0, 30, -8.5f}).Owner();
  RunFor(0.5);
  EXPECT_GT(View().z, -8 + 0.8f * rig->mouseOrbit.nearClip);  // the near plane stays clear of the wall
  wall.Destroy();
  // With the wall gone the orbit gets two seconds in which it could drift back out, and must still
  // not pass -9.
  RunFor(2);
  EXPECT_GT(View().z, -9);
}

TEST_F(VehicleCameraTest, FingersTurnAndPinchTheOrbit) {
  rig->mouseOrbit.isEditor = false;
  area->pressing = true;
  float distance = rig->mouseOrbit.distance;
  Finger(0, Kind::TouchDown, {500, 400});
  Finger(1, Kind::TouchDown, {600, 400});
  // Together with the second finger's move this widens the gap from 100 to 120 pixels, which must
  // bring the camera 2 nearer.
  Input::Push({.kind = Kind::TouchMove, .position = {490, 400}});
  Finger(1, Kind::TouchMove, {610, 400});
  EXPECT_NEAR(rig->mouseOrbit.distance, distance - 2, 1e-3f);
  Finger(1, Kind::TouchMove, {650, 400});
  EXPECT_NEAR(rig->mouseOrbit.m_orbitX, 13, 1e-3f);
}

TEST_F(VehicleCameraTest, TheCabViewLeansOutOfTheWindowAndRecentresOnADoubleClick) {
  rig->ModoCameraInterna();
  RunFor(1);
  Vec3 seat = View();
  DragBy({-300, 0});
  RunFor(2);
  EXPECT_EQ(rig->attachTo.m_orbitX, -60);
  // The head goes out through the window, past the cab's side.
  const MeshRenderer* cab = nullptr;
  truck->Owner().Walk([&](Object& part) {
    if (part.name == "Cab") cab = part.Get<MeshRenderer>();
    return !cab;
  });
  ASSERT_TRUE(cab);
  const Bounds body = cab->WorldBounds();
  EXPECT_LT(View().x, seat.x - 0.4f);
  // Both sides are in world space here, unlike View(), because the mesh bounds are too.
  EXPECT_LT(rig->Owner().Position().x, body.min.x);
  area->pressing = true;
  // One click must leave the lean of -60 as it is; the second, straight after it, resets it to 0.
  Click({640, 400});
  EXPECT_EQ(rig->attachTo.m_orbitX, -60);
  Click({640, 400});
  EXPECT_EQ(rig->attachTo.m_orbitX, 0);
}

// At a few frames a second, the frames that see two quick clicks lie further apart than the clicks, or see
// both at once.
TEST_F(VehicleCameraTest, ADoubleClickIsTimedByItsPressesNotByTheSlowFramesThatSawThem) {
  // Three frames of 0.2 s put 0.6 s between the sightings of two clicks. Rows one and three share
  // that gap and differ in the press times alone, 0.25 s against 0.35 s, so a rig that timed the
  // frames would treat both alike.
  constexpr double kSlowFrame = 0.2;  // s
  struct Case {
    const char* what;
    double secondClick;  ///< s after the first
    int framesBetween;   ///< slow frames that pass before it is pushed
    bool recentres;
  } cases[] = {
      {"seen 0.6 s apart", 0.25, 3, true}, {"seen in one frame", 0.1, 0, true}, {"too slow", 0.35, 3, false}};
  rig->ModoCameraInterna();
  RunFor(1);
  area->pressing = true;
  for (const Case& c : cases) {
    // Turned away from the centre first, so that a recentring shows and each row starts alike.
    rig->attachTo.m_orbitX = -40;
    RunFor(1);  // well clear of any click before
    double first = Time::RealNow();
    for (double at : {first, first + c.secondClick}) {
      // With no frames between, both clicks wait in the queue and are seen by the same frame.
      if (at > first)
        for (int frame = 0; frame < c.framesBetween; ++frame) engine->Frame(kSlowFrame);
      for (Kind kind : {Kind::MouseDown, Kind::MouseUp})
        Input::Push({.kind = kind, .position = {640, 400}, .time = at});
    }
    for (int frame = 0; frame < 4; ++frame) engine->Frame(kSlowFrame);
    EXPECT_EQ(rig->attachTo.m_orbitX == 0, c.recentres) << c.what;
  }
}

TEST_F(VehicleCameraTest, TheCabViewRidesSteadilyInTheSeatAtAnySpeed) {
  rig->ModoCameraInterna();
  RunFor(1);
  Vec3 seat = View(), last = seat;
  float furthest = 0, jerk = 0;
  Part<CambioAuto>().EngataD();
  truck->input.throttle = 1;
  truck->input.steering = 0.3f;
  EXPECT_TRUE(RunUntil([&] {
    furthest = std::max(furthest, Distance(View(), seat));
    // The exchange hands back the view from the check before and stores the present one, so `jerk`
    // is the largest single step, while `furthest` is the largest distance from the seat.
    jerk = std::max(jerk, Distance(View(), std::exchange(last, View())));
    return truck->Speed() > 28;
  }));
  EXPECT_LT(furthest, 0.07f);
  EXPECT_LT(jerk, 0.012f);
}

TEST_F(VehicleCameraTest, TheRoadsideViewLeapsAhead) {
  RunFor(1);
  rig->mode = Mode::LookAt;
  Frames(2);
  // The truck jumps to another place and heading, and four frames later the view must already be
  // 70 ahead of it, with no time to glide there.
  truck->Owner().SetPose({0, 0, 100}, Euler(0, 90, 0));
  Frames(4);
  EXPECT_NEAR(View().z, 70, 0.5f);
}

TEST_F(VehicleCameraTest, TheCinematicSpringsBackFromADragAndHandsOverWithoutAJump) {
  // Set to something other than MouseOrbit, so that the mode checked at the end can only come from
  // the handover.
  rig->mode = Mode::AttachTo;
  auto& cinematic = rig->Owner().Add<CinematicOrbitCamera>();
  cinematic.touchArea = area;
  RunFor(1);
  EXPECT_FALSE(rig->Enabled());
  DragBy({400, 0});
  RunFor(0.3);
  EXPECT_GT(std::abs(View().x), 5);
  RunFor(4);
  EXPECT_LT(std::abs(View().x), 1);
  EXPECT_GT(View().z, 8);

  cinematic.HandoffToGameplay();
  RunUntil([&] { return rig->Enabled(); }, 1.2);
  // Taken as soon as the rig is enabled again; any jump or drift in the next second would show
  // against it.
  Vec3 handed = View();
  RunFor(1);
  EXPECT_EQ(rig->mode, Mode::MouseOrbit);
  EXPECT_LT(Distance(View(), handed), 0.1f);
}

TEST_F(VehicleCameraTest, TheMenusSwayGoesOnWhilePaused) {
  Mouse(Kind::MouseMove, {100, 100});
  auto& sway = Make<Rotac>();
  Frames();
  // At scale 0 game time stands still, yet the move from 100 to 120 pixels must still turn the
  // sway to 20 degrees.
  Time::SetScale(0);
  Mouse(Kind::MouseMove, {120, 100});
  Frames(90);
  EXPECT_NEAR(sway.Owner().LocalEuler().y, 20, 0.1f);
}

TEST_F(FleetTest, NobodyGetsOutIntoAWallOrFromATruckOnItsSide) {
  auto& door = Make<SetPlayer>([](SetPlayer& made) {
    made.dentro = true;
    made.player = Object::Create("Walker");
    made.entrar = Object::Create("entrar").Add<ui::Button>();
    made.sair = Object::Create("sair").Add<ui::Button>();
    made.toCheckExit = MaskOf(Layers::kDefault);
  });
  int refusals = 0;
  door.saidaBloqueada.Add(&door, [&] { ++refusals; });
  Spawn("rodovia");
  // First refusal: the truck leans 46 degrees with nothing beside it. It is then set upright
  // before the wall goes up, so the second refusal is due to the wall alone.
  truck->Owner().SetRotation(Euler(0, 0, -46));
  door.Sair();
  truck->Owner().SetRotation({});
  Object& wall = Rigs::Slab({1, 5, 20}, {-2.5f, 5, 0}).Owner();
  Frames(2);
  door.Sair();
  EXPECT_EQ(refusals, 2);
  EXPECT_TRUE(door.dentro);
  wall.Destroy();
  Frames(2);
  door.Sair();
  EXPECT_FALSE(door.dentro);
}

}  // namespace

}  // namespace korvo
