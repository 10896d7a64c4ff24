/*
 * Turns the pads and joysticks that SDL knows into lists of named controls, each with its value
 * now and at the last read. Poll matches the devices to what is plugged in, reads them and then
 * raises OnChanged, so listeners find the new list already read. Look-ups by path use the stored
 * values and do not ask SDL. The device list owns the controllers, so a pointer handed out dies
 * when Poll finds its device gone or UnplugAll is called.
 */
#include "platform/input/Controller.h"

#include <SDL.h>

#include <utility>

#include "platform/core/Math.h"
#include "platform/input/ControllerHub.h"

namespace korvo {
namespace {

// The raw range reaches -32768, one beyond this, so full deflection that way comes out just past
// -1 and Read clamps it.
constexpr float kAxisRange = SDL_JOYSTICK_AXIS_MAX;
/// A change in one frame that is a hand on the controller rather than noise.
constexpr float kDeliberateChange = 0.15f;

constexpr std::pair<const char*, SDL_GameControllerButton> kGamepadButtons[] = {
    {"buttonSouth", SDL_CONTROLLER_BUTTON_A},
    {"buttonEast", SDL_CONTROLLER_BUTTON_B},
    {"buttonWest", SDL_CONTROLLER_BUTTON_X},
    {"buttonNorth", SDL_CONTROLLER_BUTTON_Y},
    {"leftShoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {"rightShoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {"leftStickPress", SDL_CONTROLLER_BUTTON_LEFTSTICK},
    {"rightStickPress", SDL_CONTROLLER_BUTTON_RIGHTSTICK},
    {"start", SDL_CONTROLLER_BUTTON_START},
    {"select", SDL_CONTROLLER_BUTTON_BACK}};

// One opened SDL device. Its readers capture its address, so it must not move; the list holds it
// by unique_ptr and can grow without moving it.
class Device : public Controller {
 public:
  explicit Device(int index) : id(SDL_JoystickGetDeviceInstanceID(index)) {
    if (SDL_IsGameController(index)) pad = SDL_GameControllerOpen(index);
    // A device that SDL does not open as a gamepad is tried as a plain joystick. If that fails
    // too, SDL reports no axes, buttons or hats, and the device stays listed without controls.
    stick = pad ? SDL_GameControllerGetJoystick(pad) : SDL_JoystickOpen(index);
    isGamepad = pad != nullptr;
    const char* deviceName = pad ? SDL_GameControllerName(pad) : SDL_JoystickName(stick);
    name = deviceName ? deviceName : "Joystick";
    pad ? AddGamepadControls() : AddJoystickControls();
    // Poll reads again right after this. A button that SDL already reports as pressed gets value 1
    // and previous 0 here, then previous 1, and so does not count as a fresh press.
    Read();
  }
  ~Device() override {
    // Shutting down the joystick subsystem closes its devices, after which these pointers are
    // dead. Closing a pad also closes the joystick borrowed from it.
    if (!SDL_WasInit(SDL_INIT_JOYSTICK)) return;
    pad ? SDL_GameControllerClose(pad) : SDL_JoystickClose(stick);
  }

  /// True when somebody is using it.
  bool Read() {
    bool used = false;
    for (size_t i = 0; i < controls.size(); ++i) {
      controls[i].previous = std::exchange(controls[i].value, Clamp(readers[i](), -1, 1));
      // Compared with the last read, not with rest: a jump from 0 to 0.2 counts, while a stick
      // held still at 1 or drifting by 0.01 a frame does not.
      used |= std::abs(controls[i].value - controls[i].previous) > kDeliberateChange;
    }
    return used;
  }

  const SDL_JoystickID id;

 private:
  using Reader = std::function<float()>;

  void Add(std::string path, bool isAxis, bool isButton, Reader reader) {
    controls.push_back({std::move(path), isAxis, isButton});
    readers.push_back(std::move(reader));
  }
  void AddAxis(std::string path, Reader reader) { Add(std::move(path), true, false, std::move(reader)); }
  void AddButton(std::string path, Reader reader) { Add(std::move(path), false, true, std::move(reader)); }
  void AddDpad(const Reader& up, const Reader& down, const Reader& left, const Reader& right) {
    AddButton("dpad/up", up);
    AddButton("dpad/down", down);
    AddButton("dpad/left", left);
    AddButton("dpad/right", right);
    // Opposite directions cancel to 0. The capture copies the readers, since the parameters refer
    // to temporaries that are gone when this runs.
    AddAxis("dpad/x", [=] { return right() - left(); });
    AddAxis("dpad/y", [=] { return up() - down(); });
  }

  void AddGamepadControls() {
    auto axis = [this](SDL_GameControllerAxis which, float sign = 1) {
      return [this, which, sign] { return sign * SDL_GameControllerGetAxis(pad, which) / kAxisRange; };
    };
    auto button = [this](SDL_GameControllerButton which) {
      return [this, which] { return SDL_GameControllerGetButton(pad, which); };
    };
    AddAxis("leftStick/x", axis(SDL_CONTROLLER_AXIS_LEFTX));
    AddAxis("leftStick/y", axis(SDL_CONTROLLER_AXIS_LEFTY, -1));
    AddAxis("rightStick/x", axis(SDL_CONTROLLER_AXIS_RIGHTX));
    AddAxis("rightStick/y", axis(SDL_CONTROLLER_AXIS_RIGHTY, -1));
    Add("leftTrigger", true, true, axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT));
    Add("rightTrigger", true, true, axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
    for (auto [path, which] : kGamepadButtons) AddButton(path, button(which));
    AddDpad(button(SDL_CONTROLLER_BUTTON_DPAD_UP), button(SDL_CONTROLLER_BUTTON_DPAD_DOWN),
            button(SDL_CONTROLLER_BUTTON_DPAD_LEFT), button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT));
  }

  void AddJoystickControls() {
    for (int i = 0; i < SDL_JoystickNumAxes(stick); ++i) {
      float sign = i == 1 ? -1 : 1;  // the main stick's y, which SDL counts downwards
      AddAxis("axis" + std::to_string(i),
              [this, i, sign] { return sign * SDL_JoystickGetAxis(stick, i) / kAxisRange; });
    }
    for (int i = 0; i < SDL_JoystickNumButtons(stick); ++i)
      AddButton("button" + std::to_string(i), [this, i] { return SDL_JoystickGetButton(stick, i); });
    // A diagonal sets two bits, so up and right together read as two held buttons.
    auto hat = [this](int bit) { return [this, bit] { return (SDL_JoystickGetHat(stick, 0) & bit) != 0; }; };
    if (SDL_JoystickNumHats(stick) > 0)
      AddDpad(hat(SDL_HAT_UP), hat(SDL_HAT_DOWN), hat(SDL_HAT_LEFT), hat(SDL_HAT_RIGHT));
  }

  SDL_GameController* pad = nullptr;
  SDL_Joystick* stick = nullptr;
  std::vector<Reader> readers;  ///< one for each control
};

std::vector<std::unique_ptr<Device>> devices;
Ref<Controller> lastUsed;

/// True when the list changed.
bool Rescan(bool window) {
  std::vector<SDL_JoystickID> present;
  bool added = false;
  int count = SDL_WasInit(SDL_INIT_JOYSTICK) ? SDL_NumJoysticks() : 0;
  for (int index = 0; index < count; ++index) {
    if (!window && !SDL_JoystickIsVirtual(index)) continue;
    SDL_JoystickID id = present.emplace_back(SDL_JoystickGetDeviceInstanceID(index));
    if (std::ranges::any_of(devices, [id](const auto& device) { return device->id == id; })) continue;
    lastUsed = devices.emplace_back(std::make_unique<Device>(index)).get();
    added = true;
  }
  auto gone = [&](const auto& device) { return std::ranges::find(present, device->id) == present.end(); };
  // The erasing must stand first: with a true added before it, || would skip it and unplugged
  // devices would stay.
  return std::erase_if(devices, gone) > 0 || added;
}

}  // namespace

void ControllerHub::Poll(bool window) {
  bool changed = Rescan(window);
  for (const auto& device : devices)
    if (device->Read()) lastUsed = device.get();
  if (changed) Controller::OnChanged().Raise();
}

void ControllerHub::UnplugAll() { devices.clear(); }

Controller* Controller::Current() {
  if (!lastUsed && !devices.empty()) lastUsed = devices.front().get();
  return lastUsed;
}

std::vector<Controller*> Controller::All() {
  std::vector<Controller*> all;
  all.reserve(devices.size());
  for (const auto& device : devices) all.push_back(device.get());
  return all;
}

Event<>& Controller::OnChanged() {
  static Event<> event;
  return event;
}

const Controller::Control* Controller::Find(std::string_view path) const {
  auto found = std::ranges::find(controls, path, &Control::path);
  return found == controls.end() ? nullptr : &*found;
}

float Controller::Value(std::string_view path) const {
  const Control* control = Find(path);
  return control ? control->value : 0;
}

// The sign counts, so a stick axis at -1 is not held.
bool Controller::Held(std::string_view path) const { return Value(path) >= kPressPoint; }
bool Controller::Down(std::string_view path) const {
  // Find cannot be null here, as an unknown path reads 0 and is not held. A trigger going from 0.4
  // to 0.6 is down for that frame; from 0.6 to 0.7 it is merely held.
  return Held(path) && Find(path)->previous < kPressPoint;
}

}  // namespace korvo
