/*
 * Holds the state of keyboard, mouse and touch for one frame. Push queues events; BeginFrame
 * clears what lasted one frame and applies the queue to a single State, which the query functions
 * read, so new events do not show in the middle of a frame. A press that would hide an earlier
 * release holds up the queue until a later frame. Typing masks most keys from the game, while
 * their state is still tracked underneath.
 */
#include "platform/input/Input.h"

#include <SDL.h>

#include <array>
#include <deque>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/ControllerHub.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keys.h"
#include "platform/input/WindowEvents.h"

namespace korvo {
namespace {

using Kind = InputEvent::Kind;

/// A key or mouse button. One that is tapped within a frame is held for that frame and goes up in the next.
struct Switch {
  // Down and up last one frame; releasing is a release owed to the next. A press and release in
  // frame 1 leave held, down and releasing set; frame 2 clears held and down and shows up; frame 3
  // clears up.
  bool held = false, down = false, up = false, releasing = false;
  double pressedAt = 0;  ///< s on the real clock

  void NextFrame() {
    up = std::exchange(releasing, false);
    held &= !up;
    down = false;
  }
  void Press(double time) {
    // Key repeats end here, so they neither count as a new press nor change pressedAt.
    if (std::exchange(held, true)) return;
    down = true;
    pressedAt = time;
  }
  void Release() {
    if (down)
      releasing = true;
    else
      up |= std::exchange(held, false);
  }
};

struct State {
  std::deque<InputEvent> queue;
  std::vector<InputEvent> events;
  std::vector<Switch> keys{Input::KeyNames().size()};
  std::array<Switch, 3> buttons;
  std::optional<Vec2> mouse;
  Vec2 mouseDelta;
  float wheel = 0;
  std::vector<Touch> touches;
  bool typing = false;
  std::optional<double> handlingSince;  ///< the real time of the event being handled
  std::string clipboard;                ///< stands in for the desktop's without a window
};

State& Now() {
  static State state;
  return state;
}

bool HasWindow() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

bool PassesTextField(std::string_view key) {
  // The letter F has one character and stays with the text field; F5 passes.
  return key == "Escape" || key == "Enter" || (key.size() > 1 && key[0] == 'F');
}

Switch RawKey(std::string_view key) {
  std::optional<size_t> index = Keys::Find(key);
  return index ? Now().keys[*index] : Switch{};
}

Switch GameKey(std::string_view key) {
  return Now().typing && !PassesTextField(key) ? Switch{} : RawKey(key);
}
const Switch& ButtonOf(MouseButton button) { return Now().buttons.at(static_cast<size_t>(button)); }

void MoveMouse(Vec2 position) {
  // The first position is compared with itself, so the delta does not jump. Later moves in a frame
  // add up: x going from 10 to 14 to 19 gives 9.
  Now().mouseDelta += position - Now().mouse.value_or(position);
  Now().mouse = position;
}

void ApplyTouch(const InputEvent& event) {
  std::vector<Touch>& touches = Now().touches;
  // An ended touch stays listed for the rest of the frame, so a finger that comes down again under
  // the same id gets an entry of its own.
  auto touch = std::ranges::find_if(touches, [&](const Touch& other) {
    return other.id == event.index && other.phase != Touch::Phase::Ended;
  });
  if (touch == touches.end()) {
    if (event.kind == Kind::TouchDown)
      touches.push_back({.id = event.index, .position = event.position, .began = event.time});
    return;
  }
  touch->delta += event.position - std::exchange(touch->position, event.position);
  // A touch that moves in its first frame still reads as Began; a lift overrides that.
  if (event.kind == Kind::TouchUp)
    touch->phase = Touch::Phase::Ended;
  else if (touch->phase != Touch::Phase::Began)
    touch->phase = Touch::Phase::Moved;
}

void Apply(const InputEvent& event) {
  switch (event.kind) {
    case Kind::KeyDown:
      // Push has turned away unknown names, so Find has a value here.
      return Now().keys[*Keys::Find(event.text)].Press(event.time);
    case Kind::KeyUp:
      return Now().keys[*Keys::Find(event.text)].Release();
    case Kind::MouseMove:
      return MoveMouse(event.position);
    case Kind::MouseDown:
      MoveMouse(event.position);
      return Now().buttons.at(event.index).Press(event.time);
    case Kind::MouseUp:
      MoveMouse(event.position);
      return Now().buttons.at(event.index).Release();
    case Kind::Wheel:
      Now().wheel += event.position.y;
      return;
    case Kind::TouchDown:
    case Kind::TouchMove:
    case Kind::TouchUp:
      return ApplyTouch(event);
    case Kind::Text:
      return;
  }
}

/// A second press waits until the game has seen the key or the button up, or two quick taps would read as
/// one.
bool MustWait(const InputEvent& event) {
  if (event.kind != Kind::KeyDown && event.kind != Kind::MouseDown) return false;
  // GameKey reads ordinary keys as up while typing, so quickly repeated letters do not wait. In
  // the game, a second tap queued in frame 1 meets releasing, in frame 2 up, and is applied in
  // frame 3.
  Switch pressed = event.kind == Kind::KeyDown ? GameKey(event.text) : Now().buttons.at(event.index);
  return pressed.releasing || pressed.up;
}

void ForgetLastFrame(State& state) {
  state.events.clear();
  for (Switch& key : state.keys) key.NextFrame();
  for (Switch& button : state.buttons) button.NextFrame();
  state.mouseDelta = {};
  state.wheel = 0;
  std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
  for (Touch& touch : state.touches) touch = {touch.id, touch.position, {}, Touch::Phase::Still, touch.began};
}

class InputSystem : public System {
 public:
  explicit InputSystem(const EngineOptions& options) : window(options.window) {
    // Otherwise SDL would report a finger as a mouse too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (window && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
      Log::Warning("Controllers are unavailable: {}", SDL_GetError());
  }
  ~InputSystem() override {
    // This comes before the subsystem quits, while the devices can still be closed.
    ControllerHub::UnplugAll();
    if (window) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    // The state is static and would carry held keys and queued events into the next engine.
    Now() = {};
  }

  void BeginFrame() override {
    State& state = Now();
    // An input method left on would swallow the driving keys.
    if (window && state.typing != (SDL_IsTextInputActive() == SDL_TRUE))
      state.typing ? SDL_StartTextInput() : SDL_StopTextInput();
    PumpWindowEvents(window);
    ControllerHub::Poll(window);
    // This must come before the new events are applied, or their presses would lose down at once.
    ForgetLastFrame(state);
    // The first event that must wait also holds back those behind it, so the order is kept.
    for (; !state.queue.empty() && !MustWait(state.queue.front()); state.queue.pop_front())
      Apply(state.events.emplace_back(std::move(state.queue.front())));
  }

 private:
  const bool window;
};

}  // namespace

std::unique_ptr<System> MakeInputSystem(const EngineOptions& options) {
  return std::make_unique<InputSystem>(options);
}

namespace Input {

void Push(InputEvent event) {
  if ((event.kind == Kind::KeyDown || event.kind == Kind::KeyUp) && !Keys::Find(event.text))
    return Log::Error("There is no key called \"{}\"", event.text);
  if (event.time < 0) event.time = Time::RealNow();
  Now().queue.push_back(std::move(event));
}

bool KeyHeld(std::string_view key) { return GameKey(key).held; }
bool KeyDown(std::string_view key) { return GameKey(key).down; }
bool KeyUp(std::string_view key) { return GameKey(key).up; }

Vec2 MousePosition() { return Now().mouse.value_or(Vec2(-1)); }
Vec2 MouseDelta() { return Now().mouseDelta; }
float MouseWheel() { return Now().wheel; }
bool MouseHeld(MouseButton button) { return ButtonOf(button).held; }
bool MouseDown(MouseButton button) { return ButtonOf(button).down; }
double MousePressTime(MouseButton button) { return ButtonOf(button).pressedAt; }
double EventTime() { return Now().handlingSince.value_or(Time::RealNow()); }
const std::vector<Touch>& Touches() { return Now().touches; }
Vec3 Tilt() { return {}; }

std::string Clipboard() {
  if (!HasWindow()) return Now().clipboard;
  // SDL hands over a buffer that the caller must free with SDL_free.
  std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void SetClipboard(const std::string& text) {
  Now().clipboard = text;
  if (HasWindow()) SDL_SetClipboardText(text.c_str());
}

const std::vector<InputEvent>& FrameEvents() { return Now().events; }
void SetHandling(const InputEvent* event) {
  Now().handlingSince = event ? std::optional(event->time) : std::nullopt;
}
void SetTyping(bool typing) { Now().typing = typing; }
// RawKey is used because GameKey would report these as up while typing.
bool ShiftHeld() { return RawKey("LeftShift").held || RawKey("RightShift").held; }
bool CtrlHeld() { return RawKey("LeftCtrl").held || RawKey("RightCtrl").held; }

}  // namespace Input
}  // namespace korvo
