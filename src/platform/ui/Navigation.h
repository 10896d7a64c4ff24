// Works the screens without a pointer: arrows or d-pad move the focus, Enter or the south button presses.
#pragma once

#include <string_view>

namespace korvo::ui::Navigation {

void PressKey(std::string_view key);
void ReadController();
/// Takes the focus from a control that has been hidden, disabled or covered.
void DropStaleFocus();

}  // namespace korvo::ui::Navigation
