// A game controller or joystick, read by the control paths that bindings store.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"

namespace korvo {

class Controller : public Living {
 public:
  struct Control {
    std::string path;  ///< "leftStick/x", "rightTrigger", "buttonSouth", "dpad/left", "axis3"
    bool isAxis = false, isButton = false;  ///< a trigger is both
    float value = 0, previous = 0;          ///< sticks -1..1 with y up; triggers and buttons 0..1
  };
  static constexpr float kPressPoint = 0.5f;

  /// The one used last, or null. A Ref to it reads as absent once it is unplugged.
  static Controller* Current();
  static std::vector<Controller*> All();
  /// Raised when one is plugged in or unplugged.
  static Event<>& OnChanged();

  std::string name;
  bool isGamepad = true;  ///< false for a joystick or wheel without the standard layout
  std::vector<Control> controls;

  const Control* Find(std::string_view path) const;
  /// Unknown paths read as at rest.
  float Value(std::string_view path) const;
  bool Held(std::string_view path) const;
  bool Down(std::string_view path) const;
};

}  // namespace korvo
