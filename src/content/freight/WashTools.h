// What the walker carries at a car wash: the pressure washer and the tyre-shine sponge.
#pragma once

namespace korvo {

class Object;
class TouchDrivingInput;

/// Hangs both under the walker's "Camera", and binds them to their controls.
void AddWashTools(Object& walker, TouchDrivingInput& input);

/// The pressure washer as another player's walker holds it, and its spray; both switched off.
struct ShownWasher {
  Object* washer = nullptr;
  Object* jet = nullptr;
};
ShownWasher AddShownWasher(Object& hand);

}  // namespace korvo
