// What the walker carries at a car wash: the pressure washer and the tyre-shine sponge.
#pragma once

namespace korvo {

class Object;
class TouchDrivingInput;

/// Hangs both under the walker's "Camera", and binds them to their controls.
void AddWashTools(Object& walker, TouchDrivingInput& input);

}  // namespace korvo
