// Keys that belong to whichever screen is in front.
#pragma once

#include <string_view>

#include "platform/ui/Rect.h"

namespace korvo::ui {

/// Whether the key went down and nothing covers the rectangle's centre. It is true for one caller a frame, so
/// that a press never also works the screen that it uncovers.
bool TakeShortcut(std::string_view key, const Rect& rect);

}  // namespace korvo::ui
