/*
 * Feeds keys and a virtual controller to the input layer and reads them back frame by frame.
 * Events wait in a queue until a frame takes them in, so a press shows only after Frames has run.
 */
#include "platform/input/Controller.h"
#include "support/Hands.h"
#include "support/VirtualPad.h"

namespace korvo {
namespace {

using InputTest = HandsTest;

TEST_F(InputTest, TapsWithinOneFrameAreEachSeenHeldThenUp) {
  // All four events are queued before the first frame. They are handed out one per frame, so that
  // no tap is lost.
  for (Kind kind : {Kind::KeyDown, Kind::KeyUp, Kind::KeyDown, Kind::KeyUp}) Input::Push({kind, "W"});
  std::string seen;
  for (int frame = 0; frame < 5; ++frame) {
    Frames();
    seen += Input::KeyDown("W") && Input::KeyHeld("W") ? 'D'
            : Input::KeyUp("W")                        ? 'U'
            : Input::KeyHeld("W")                      ? 'H'
                                                       : '.';
  }
  EXPECT_EQ(seen, "DUDU.");
}

TEST_F(InputTest, KeyRepeatIsNotANewPress) {
  Hold("Space");
  Hold("Space");
  EXPECT_TRUE(Input::KeyHeld("Space"));
  EXPECT_FALSE(Input::KeyDown("Space"));
  EXPECT_FALSE(Input::KeyHeld("space"));
}

TEST_F(InputTest, AControllerIsReadByPathUntilItIsUnplugged) {
  Ref<Controller> controller;
  {
    VirtualPad pad;
    Frames();
    controller = Controller::Current();
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->Value("rightTrigger"), 0);
    // SDL counts the stick's y axis downwards, so -1 is pushed up and reads as +1.
    pad.Stick(SDL_CONTROLLER_AXIS_LEFTY, -1);
    pad.Trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.75f);
    pad.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    Frames();
    EXPECT_NEAR(controller->Value("leftStick/y"), 1, 0.01f);
    EXPECT_NEAR(controller->Value("rightTrigger"), 0.75f, 0.01f);
    EXPECT_TRUE(controller->Down("rightTrigger"));
    EXPECT_EQ(controller->Value("dpad/x"), -1);
    Frames();
    // Down holds for the frame of the press alone, though the trigger is still pulled.
    EXPECT_FALSE(controller->Down("rightTrigger"));
  }
  Frames();
  // The pad is unplugged at the end of its scope, and the reference empties itself.
  EXPECT_FALSE(controller);
  EXPECT_EQ(Controller::Current(), nullptr);
}

}  // namespace
}  // namespace korvo
