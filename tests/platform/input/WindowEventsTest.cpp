#include <SDL.h>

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
  send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  EXPECT_FALSE(Input::KeyHeld("W"));
  send({.type = SDL_QUIT});
  EXPECT_TRUE(Engine::Quitting());
}

}  // namespace
}  // namespace korvo
