// Changes that take time, shared by the screens' routines.
#pragma once

#include "platform/ui/Rect.h"

namespace korvo {

/// Calls `apply` every frame with the share of `seconds` (game time) gone by, and last with exactly 1.
Routine Tween(float seconds, std::function<void(float share)> apply);
Routine FadeGroup(Ref<ui::Group> group, float from, float to, float seconds);

}  // namespace korvo
