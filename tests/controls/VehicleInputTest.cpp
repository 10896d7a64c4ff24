/*
 * Feeds a virtual controller and key presses to a driven truck and checks what arrives at its
 * inputs, gearbox, lights and orbit camera. Settings and bindings go through the shared G::I,
 * while the GamepadInputVeiculo found on the HUD holds the link to the truck. A test therefore
 * changes one of these first, then lets frames run, and reads the truck afterwards.
 */
#include "controls/DrivingTest.h"
#include "support/VirtualPad.h"
#include "vehicle/camera/VehicleCameraController.h"
#include "vehicle/gearbox/CambioAuto.h"

namespace korvo {
namespace {

using VehicleInputTest = DrivingTest;

TEST_F(VehicleInputTest, AControllerDrivesAndUnpluggingItLetsGoOfEverything) {
  {
    // The pad lives in this inner block, so its destructor unplugs it with both triggers, the
    // stick and the X button still held. The checks after the block depend on that: nothing was
    // let go by hand.
    VirtualPad pad;
    Frames();
    G::I->AutoConfigurar();
    EXPECT_FALSE(screen->throttleButton->Live());
    pad.Trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.5f);
    Frames();
    EXPECT_NEAR(truck->input.throttle, 0.5f, 0.01f);
    pad.Trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.96f);
    ASSERT_TRUE(RunUntil([&] { return truck->Speed() > 8; }));
    // The trigger readings fit a straight line from 0.05..0.95 onto 0..1: 0.5 stays 0.5, 0.96 is
    // already full throttle, and 0.14 gives (0.14 - 0.05) / 0.9 = 0.1 of brake.
    pad.Trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.14f);
    pad.Stick(SDL_CONTROLLER_AXIS_LEFTX, 0.6f);
    pad.Button(SDL_CONTROLLER_BUTTON_X, true);
    RunFor(2);
    EXPECT_EQ(truck->input.throttle, 1);
    EXPECT_NEAR(truck->input.brakes, 0.1f, 0.01f);
    EXPECT_GT(truck->Owner().Forward().x, 0.1f);
    EXPECT_TRUE(truck->input.horn);
  }
  RunFor(0.2);
  EXPECT_EQ(Vec3(truck->input.throttle, truck->input.brakes, truck->input.steering), Vec3());
  EXPECT_FALSE(truck->input.horn);
  EXPECT_EQ(G::I->NomeDispositivo(), "-");
  EXPECT_TRUE(screen->throttleButton->Live());
}

TEST_F(VehicleInputTest, AControllerThatIsNotReadLeavesTheScreensPedals) {
  VirtualPad pad;
  G::I->SetUsarGamepad(false);
  // The pad stays plugged in here, so it is being read, not being present, that takes the pedal on
  // the screen out of use.
  Frames(2);
  EXPECT_TRUE(screen->throttleButton->Live());
}

TEST_F(VehicleInputTest, SteeringFollowsTheCurveAndIsReducedWithSpeed) {
  VirtualPad pad;
  Frames();
  G::I->AutoConfigurar();
  G::I->assistenciaVelocidade = 1;
  // Without smoothing the steering has its final value as soon as the frames after a change have
  // run, so the cases don't depend on the one before.
  G::I->suavizacaoDirecao = 0;
  const struct {
    float stick, kmh, steering;
  } cases[] = {{0.07f, 0, 0}, {0.5f, 0, 0.285f}, {-1, 0, -1}, {1, 45, 0.7f}, {1, 120, 0.4f}};
  for (auto [stick, kmh, steering] : cases) {
    pad.Stick(SDL_CONTROLLER_AXIS_LEFTX, stick);
    // SetVelocity is given metres per second along the truck's own heading, hence the division.
    // Full stick must come out as 0.7 at 45 km/h and 0.4 at 120.
    truck->body->SetVelocity(truck->Owner().Forward() * (kmh / kKmhPerMps));
    Frames();
    EXPECT_NEAR(truck->input.steering, steering, 0.01f) << stick << " at " << kmh;
  }
}

TEST_F(VehicleInputTest, ManualGearsMoveOneStepAPressWithinTheirRange) {
  truck->transmission.shiftType = Transmission::ShiftType::Manual;
  // The order of the rows matters: (0, "E") gives 1 in the first row but 7 after the rows that
  // went into the upper range. "R" moves six gears up or down (4 to 10, 9 to 3), "E" stops at 6
  // and 12, and "E" from reverse skips neutral.
  const struct {
    int from;
    const char* key;
    int to;
  } steps[] = {{0, "E", 1},   {6, "E", 6}, {1, "Q", 0}, {0, "Q", -1}, {-1, "E", 1}, {4, "R", 10},
               {12, "E", 12}, {7, "Q", 0}, {0, "E", 7}, {4, "Q", 3},  {9, "R", 3},  {3, "N", 0}};
  for (auto [from, key, to] : steps) {
    truck->transmission.ShiftInto(from, true);
    Tap(key);
    EXPECT_EQ(truck->transmission.Gear(), to) << key << " in gear " << from;
  }
}

TEST_F(VehicleInputTest, TheShiftKeysWorkTheSelectorUntilTheGearboxIsManual) {
  auto& gearbox = truck->Owner().Add<CambioAuto>();
  auto& provider = *hud->Get<GamepadInputVeiculo>();
  // The gearbox joins a truck the provider may already be attached to, so the truck is taken away
  // and given again before the keys are tried.
  provider.SetVeiculo(nullptr);
  provider.SetVeiculo(truck);
  truck->transmission.ShiftInto(0, true);
  RunFor(2);
  std::string modes;
  for (const char* key : {"E", "E", "Q", "Q", "Q", "E"}) {
    Tap(key);
    RunFor(1);
    // The mode serves as an index into "NRD": 0 is N, 1 is R and 2 is D. The second "E" and the
    // third "Q" in a row find the selector at its end and leave it there.
    modes += "NRD"[static_cast<int>(gearbox.modo)];
  }
  EXPECT_EQ(modes, "DDNRRN");
  gearbox.isAuto = false;
  Frames();
  EXPECT_FALSE(gearbox.Enabled());
  // The provider switched the automatic gearbox off for manual driving and must switch it on again
  // when it is itself disabled.
  provider.SetEnabled(false);
  EXPECT_TRUE(gearbox.Enabled());
}

TEST_F(VehicleInputTest, TheRightStickAndTheZoomKeysMoveTheOrbitCamera) {
  CameraMouseOrbit& orbit = Make<VehicleCameraController>().mouseOrbit;
  VirtualPad pad;
  Frames();
  G::I->AutoConfigurar();
  G::I->inverterY = true;
  // A deflection of 0.14 is too small to turn the camera sideways, although the same reading on a
  // trigger already brakes. The full vertical deflection adds 28 in 0.2 s, a rate of 140 a second.
  pad.Stick(SDL_CONTROLLER_AXIS_RIGHTX, 0.14f);
  pad.Stick(SDL_CONTROLLER_AXIS_RIGHTY, -1);
  Input::Push({Kind::KeyDown, "Minus"});
  RunFor(0.2);
  EXPECT_EQ(orbit.m_orbitX, 0);
  EXPECT_NEAR(orbit.m_orbitY, orbit.initialY + 28, 0.01f);
  EXPECT_NEAR(orbit.distance, 12.8f, 0.01f);
  // The stick is still pushed fully when Home is held, yet the vertical angle must be back at
  // exactly initialY.
  Hold("Home");
  EXPECT_EQ(orbit.m_orbitY, orbit.initialY);
}

TEST_F(VehicleInputTest, ARequiredClutchMustBeDownAndIsGivenBack) {
  auto& provider = *hud->Get<GamepadInputVeiculo>();
  provider.exigirEmbreagem = true;
  G::I->Definir(G::EMBREAGEM, 1, "k:LeftCtrl");
  truck->transmission.shiftType = Transmission::ShiftType::Manual;
  truck->transmission.ShiftInto(0, true);
  Tap("E");
  EXPECT_EQ(truck->transmission.Gear(), 0);
  // The clutch input runs against the pedal: 1 with the key up, 0 with it down. The first "E" is
  // refused because of that, and the same key shifts once LeftCtrl is held.
  EXPECT_EQ(truck->input.clutch, 1);
  Hold("LeftCtrl");
  Tap("E");
  EXPECT_EQ(truck->transmission.Gear(), 1);
  EXPECT_EQ(truck->input.clutch, 0);
  provider.SetEnabled(false);
  EXPECT_EQ(truck->clutch.control, Clutch::Control::Automatic);
}

TEST_F(VehicleInputTest, KeysActOncePerPressWhetherTheirButtonsAreShownOrHidden) {
  // These are references to running click counters, so they must not be copied: the loop reads
  // them again after its second pass. That pass runs with the touch buttons hidden, and its
  // presses turn the blinker and handbrake off again.
  const int &engineBrake = Clicks(*screen->enginebrakeButton),
            &headlights = Clicks(*screen->highBeamLightsButton);
  for (bool on : {true, false}) {
    for (const char* key : {"B", "L", "Z", "Space"}) {
      Hold(key);
      Frames(3);
      Release(key);
    }
    EXPECT_EQ(engineBrake, on ? 1 : 2);
    EXPECT_EQ(headlights, on ? 1 : 2);
    EXPECT_FALSE(truck->input.lowBeam || truck->input.highBeam)
        << "the beams belong to the button's listener";
    EXPECT_EQ(truck->lights.leftBlinkerOn, on);
    EXPECT_EQ(truck->brakes.handbrake, on);
    G::I->SetEsconderUIToque(true);
  }
}

}  // namespace
}  // namespace korvo
