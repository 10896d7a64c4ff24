// A game controller that exists only inside SDL, plugged in for as long as this lives.
#pragma once

#include <SDL.h>

namespace korvo {

class VirtualPad {
 public:
  VirtualPad() {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    stick = SDL_JoystickOpen(SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0));
  }
  VirtualPad(const VirtualPad&) = delete;
  ~VirtualPad() {
    SDL_JoystickID id = SDL_JoystickInstanceID(stick);
    SDL_JoystickClose(stick);
    for (int index = 0; index < SDL_NumJoysticks(); ++index)
      if (SDL_JoystickGetDeviceInstanceID(index) == id) SDL_JoystickDetachVirtual(index);
  }

  /// -1..1, with y down as SDL counts it.
  void Stick(SDL_GameControllerAxis axis, float value) {
    SDL_JoystickSetVirtualAxis(stick, axis, static_cast<Sint16>(value * SDL_JOYSTICK_AXIS_MAX));
  }
  /// 0..1.
  void Trigger(SDL_GameControllerAxis axis, float value) { Stick(axis, value * 2 - 1); }
  void Button(SDL_GameControllerButton button, bool held) {
    SDL_JoystickSetVirtualButton(stick, button, held);
  }

 private:
  SDL_Joystick* stick;
};

}  // namespace korvo
