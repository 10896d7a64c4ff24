/*
 * Pushes SDL events into the queue of a real window and checks what the input layer makes of them
 * after a frame. Keys are named by their position on the keyboard, from the scancode and not the
 * character.
 */
#include <SDL.h>

#include <chrono>
#include <thread>

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "support/EngineTest.h"

namespace korvo {
namespace {

using WindowEventsTest = WindowTest;

TEST_F(WindowEventsTest, KeysArriveByPositionAndAreLetGoWithTheFocus) {
  auto send = [this](SDL_Event event) {
    SDL_PushEvent(&event);
    Frames();
  };
  Frames(3);
  const std::pair<SDL_Scancode, const char*> keys[] = {
      {SDL_SCANCODE_W, "W"},         {SDL_SCANCODE_0, "Digit0"},     {SDL_SCANCODE_EQUALS, "Equals"},
      {SDL_SCANCODE_SLASH, "Slash"}, {SDL_SCANCODE_UP, "UpArrow"},   {SDL_SCANCODE_KP_ENTER, "NumpadEnter"},
      {SDL_SCANCODE_F12, "F12"},     {SDL_SCANCODE_RALT, "RightAlt"}};
  for (auto [scancode, name] : keys) {
    send({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = scancode}}});
    EXPECT_TRUE(Input::KeyDown(name)) << name;
  }
  // None of the keys above was released, so W is still held until the loss of focus lets it go.
  send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  EXPECT_FALSE(Input::KeyHeld("W"));
  send({.type = SDL_QUIT});
  EXPECT_TRUE(Engine::Quitting());
}

// A slow frame sees a click long after it happened; the click keeps its own moment.
TEST_F(WindowEventsTest, AClickKeepsTheMomentItHappened) {
  Frames(3);
  SDL_Event press{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED}};
  // SDL stamps the event as it is pushed, and the frame that reads it runs 300 ms later.
  SDL_PushEvent(&press);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  Frames();
  ASSERT_TRUE(Input::MouseDown());
  EXPECT_NEAR(Time::RealNow() - Input::MousePressTime(), 0.3, 0.08);
}

}  // namespace
}  // namespace korvo
