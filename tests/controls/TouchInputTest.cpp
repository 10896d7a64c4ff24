/*
 * Plays fingers, mouse, keys and a pad against the touch controls and checks what reaches the
 * truck or the walker. The driving tests go through the screen and read the truck's inputs; the
 * on-foot ones read the stick, the look area and the walker's axis. Several values last for a
 * single frame or poll, so when a test reads them matters as much as what it does.
 */
#include "controls/AceleradorInputProvider.h"
#include "controls/DrivingTest.h"
#include "controls/FixedTouchField.h"
#include "controls/JoyStick.h"
#include "controls/MobileInput.h"
#include "platform/storage/Store.h"
#include "support/VirtualPad.h"
#include "vehicle/onfoot/CharacterControl.h"
#include "vehicle/onfoot/FreeCam.h"
#include "vehicle/onfoot/SetPlayer.h"

namespace korvo {
namespace {

using TouchInputTest = DrivingTest;

TEST_F(TouchInputTest, ThreeFingersSteerAccelerateAndSoundTheHornAtOnce) {
  screen->SetDirectionMode(TouchDrivingInput::kWheel);
  const Vec2 hub = CenterOf(*screen->steeringWheel);
  Finger(0, Kind::TouchDown, hub + Vec2(0, 80));
  Finger(1, Kind::TouchDown, CenterOf(*screen->throttleButton));
  Finger(2, Kind::TouchDown, CenterOf(*screen->hornButton2));
  // From above the hub to beside it is a quarter turn, which gives a steering of 0.45.
  Finger(0, Kind::TouchMove, hub + Vec2(80, 0));
  RunFor(0.5);
  EXPECT_NEAR(truck->input.steering, 0.45f, 0.01f);
  EXPECT_EQ(truck->input.throttle, 1);
  EXPECT_TRUE(truck->input.horn);
  Finger(0, Kind::TouchUp, hub + Vec2(80, 0));
  // The lift is reported at the origin, far from the button, and must still silence the horn while
  // the throttle finger goes on working.
  Finger(2, Kind::TouchUp, {});
  RunFor(0.5);
  EXPECT_EQ(truck->input.steering, 0);
  EXPECT_EQ(truck->input.throttle, 1);
  EXPECT_FALSE(truck->input.horn);
}

TEST_F(TouchInputTest, APressFromCodeReachesOnePollEvenOnAHiddenButton) {
  // Hidden comes twice so that the handbrake is toggled both ways by a button that isn't shown.
  for (bool shown : {true, false, false}) {
    hud->buttons->SetActive(shown);
    const float before = truck->brakes.handbrake;
    // Both flags are set from a callback inside the frame loop. Five frames follow, but the press
    // must count once: a second poll that saw it would toggle the handbrake back.
    screen->After(
        0, [this] { screen->handbrakeButton->hasBeenClicked = screen->handbrakeButton->isPressed = true; });
    Frames(5);
    EXPECT_EQ(truck->brakes.handbrake, 1 - before);
  }
}

TEST_F(TouchInputTest, TheHandbrakePulseIsNotProlongedAndRunsInRealTime) {
  // With game time stopped, only real time can end the pulse. The second call comes at 0.06 s; if
  // it restarted the pulse, the handbrake would still read 1 at 0.12 s.
  Time::SetScale(0);
  screen->ActiveHandbrake();
  RunFor(0.06);
  screen->ActiveHandbrake();
  EXPECT_EQ(screen->Handbrake(), 1);
  RunFor(0.06);
  EXPECT_EQ(screen->Handbrake(), 0);
}

TEST_F(TouchInputTest, ThePanelChoosesTheSteeringAndSliderPedalsThatSpringBack) {
  ClickOn("drawerButton");
  RunFor(0.3);  // it unfolds
  for (const char* name : {"steeringSettings", "steerByTilt", "AtivaModoSlider"}) ClickOn(name);
  EXPECT_EQ(Store::GetInt("DirectionMode"), 2);
  // Mode 3 doesn't exist: it must be logged and leave the tilt layout chosen above in place.
  screen->SetDirectionMode(3);
  EXPECT_TRUE(TakeLog("Modo de direção desconhecido: 3"));
  EXPECT_TRUE(screen->hornButton1->Live() && !screen->hornButton->Live() && !screen->steerLeftButton->Live());

  const Vec2 halfway = CenterOf(*hud->Get<AceleradorInputProvider>()->sliderAcelerador);
  Mouse(Kind::MouseDown, halfway);
  RunFor(1);
  EXPECT_NEAR(truck->input.throttle, 0.5f, 0.01f);
  Mouse(Kind::MouseUp, halfway);
  // Letting go takes only 0.06 off at first; the pedal runs back over a moment instead of dropping
  // to 0.
  EXPECT_NEAR(truck->input.throttle, 0.44f, 0.01f);
  RunFor(0.2);
  EXPECT_EQ(truck->input.throttle, 0);
}

TEST_F(TouchInputTest, FingersAndTheControllerTakeTurnsOnTheOnFootControls) {
  hud->driving->SetActive(false);
  hud->walking->SetActive(true);
  FixedTouchField& look = *hud->lookArea;
  look.Owner().SetActive(true);
  VirtualPad pad;
  Frames();
  G::I->AutoConfigurar();

  Finger(0, Kind::TouchDown, CenterOf(*hud->walkStick));
  // Far outside the stick on both axes, so the direction is held to length 1 and each part is
  // 0.707.
  Finger(0, Kind::TouchMove, CenterOf(*hud->walkStick) + 300.f);
  Finger(1, Kind::TouchDown, {700, 400});
  Finger(1, Kind::TouchMove, {720, 400});
  EXPECT_NEAR(hud->walkStick->InputDirection.y, 0.707f, 0.001f);
  EXPECT_NEAR(look.x, 30 * look.sensi, 0.001f);
  Frames();
  EXPECT_EQ(look.x, 0);
  Finger(1, Kind::TouchUp, {720, 400});

  // Finger 0 was never lifted from the walk stick, yet the controller has to take it over and
  // centre it again afterwards.
  pad.Stick(SDL_CONTROLLER_AXIS_RIGHTX, 1);
  pad.Stick(SDL_CONTROLLER_AXIS_LEFTY, 1);
  Frames();
  float seenByTheWalker = 0;
  // The look value lives for one frame, so it is read by a callback inside the frame, as the
  // walker would see it, and not after Frames returns.
  screen->After(0, [&] { seenByTheWalker = look.x; });
  Frames(2);
  EXPECT_FLOAT_EQ(seenByTheWalker, G::I->sensOlharAPe);
  EXPECT_NEAR(hud->walkStick->InputDirection.y, -1, 0.001f);
  pad.Stick(SDL_CONTROLLER_AXIS_LEFTY, 0);
  Frames();
  EXPECT_EQ(hud->walkStick->InputDirection, Vec3());
}

TEST_F(TouchInputTest, DirectionKeysWinOverTheJoystickUnlessTheyCancelOut) {
  Object& asleep = Object::Create("Walker");
  // Asleep, the walker can't act on the axis itself, so RunAxis shows just what the bridge wrote.
  asleep.SetActive(false);
  auto& walker = asleep.Add<CharacterControl>();
  auto& bridge = Make<MobileInput>();
  bridge.joyStick = hud->walkStick;
  bridge.TouchField = hud->lookArea;
  bridge.fps = walker;
  bridge.freeCam = asleep.Add<FreeCam>();
  hud->walkStick->InputDirection = {0, -0.5f, 0};
  // A and RightArrow cancel out, which lets the joystick's -0.5 through. With A released and W
  // held, right and forward make (1, 1), scaled to length 1 as 0.707 each.
  Hold("A");
  Hold("RightArrow");
  EXPECT_EQ(walker.RunAxis, Vec2(0, -0.5f));
  Release("A");
  Hold("W");
  EXPECT_NEAR(Distance(walker.RunAxis, Vec2(0.707f)), 0, 0.001f);
}

TEST_F(TouchInputTest, TheDoorKeyPressesWhicheverOfItsButtonsIsShown) {
  Object& asleep = Object::Create("Door");
  asleep.SetActive(false);
  auto& door = asleep.Add<SetPlayer>();
  door.entrar = HudButton(*hud->always, "entrar", "login");
  door.sair = HudButton(*hud->always, "sair", "logout");
  const int &entries = Clicks(*door.entrar), &exits = Clicks(*door.sair);
  RunFor(3.1);
  for (ui::Button* used : {door.entrar.Get(), door.sair.Get()}) {
    Tap("F");
    // Hiding the button just used leaves only sair for the second F and nothing for the third, so
    // a count above 1 would mean that a hidden button was pressed.
    used->Owner().SetActive(false);
  }
  Tap("F");
  EXPECT_EQ(entries, 1);
  EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace korvo
