#include "platform/input/WindowEvents.h"

#include <SDL.h>

#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/Keys.h"
#include "platform/render/Graphics.h"

namespace korvo {
namespace {

using Kind = InputEvent::Kind;

constexpr double kStalest = 10;  ///< s; an event older than this is taken as just happened

/// An SDL timestamp on the real clock. The ticks and the clock both run on, so an event is as old as the
/// ticks say.
double RealTime(Uint32 timestamp) {
  double age = static_cast<Uint32>(SDL_GetTicks() - timestamp) / 1000.0;
  return Time::RealNow() - (age <= kStalest ? age : 0);
}

/// From shares of the window, measured from its top left.
Vec2 ToPixels(float x, float y) { return Vec2(x, 1 - y) * Graphics::ScreenSize(); }

/// SDL counts in points, which are not pixels on a dense display.
Vec2 MousePixels(Uint32 windowId, int x, int y) {
  int width = 1, height = 1;
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &width, &height);
  return ToPixels((x + 0.5f) / width, (y + 0.5f) / height);
}

void PushKey(const SDL_KeyboardEvent& key) {
  if (auto index = Keys::FindByScancode(key.keysym.scancode))
    Input::Push({.kind = key.state == SDL_PRESSED ? Kind::KeyDown : Kind::KeyUp,
                 .text = Input::KeyNames()[*index],
                 .time = RealTime(key.timestamp)});
}

void PushMouseButton(const SDL_MouseButtonEvent& click) {
  if (click.button > SDL_BUTTON_RIGHT) return;
  MouseButton button = click.button == SDL_BUTTON_LEFT    ? MouseButton::Left
                       : click.button == SDL_BUTTON_RIGHT ? MouseButton::Right
                                                          : MouseButton::Middle;
  Input::Push({.kind = click.state == SDL_PRESSED ? Kind::MouseDown : Kind::MouseUp,
               .position = MousePixels(click.windowID, click.x, click.y),
               .index = static_cast<int>(button),
               .time = RealTime(click.timestamp)});
}

void PushFinger(Kind kind, const SDL_TouchFingerEvent& finger) {
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad is the mouse
  Input::Push({.kind = kind,
               .position = ToPixels(finger.x, finger.y),
               .index = static_cast<int>(finger.fingerId & INT32_MAX),
               .time = RealTime(finger.timestamp)});
}

/// Whatever is let go in another window would otherwise stay down here.
void ReleaseEverything() {
  for (const std::string& key : Input::KeyNames()) Input::Push({Kind::KeyUp, key});
  for (MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle})
    if (Input::MouseHeld(button))
      Input::Push(
          {.kind = Kind::MouseUp, .position = Input::MousePosition(), .index = static_cast<int>(button)});
}

void HandleWindow(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_MINIMIZED) Engine::SetPaused(true);
  if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED ||
      event.event == SDL_WINDOWEVENT_FOCUS_GAINED)
    Engine::SetPaused(false);
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseEverything();
}

void Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Engine::Quit();
    case SDL_WINDOWEVENT:
      return HandleWindow(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return PushKey(event.key);
    case SDL_TEXTINPUT:
      return Input::Push({Kind::Text, event.text.text});
    case SDL_MOUSEMOTION:
      return Input::Push({.kind = Kind::MouseMove,
                          .position = MousePixels(event.motion.windowID, event.motion.x, event.motion.y)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return PushMouseButton(event.button);
    case SDL_MOUSEWHEEL:
      return Input::Push({.kind = Kind::Wheel, .position = {event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN:
      return PushFinger(Kind::TouchDown, event.tfinger);
    case SDL_FINGERMOTION:
      return PushFinger(Kind::TouchMove, event.tfinger);
    case SDL_FINGERUP:
      return PushFinger(Kind::TouchUp, event.tfinger);
  }
}

}  // namespace

void PumpWindowEvents(bool window) {
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  for (SDL_Event event; SDL_PollEvent(&event);)
    if (window) Handle(event);
}

}  // namespace korvo
