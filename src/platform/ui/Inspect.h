// What a person looking at the window would find there; for scripts and tests.
#pragma once

#include <vector>

#include "platform/ui/Label.h"
#include "platform/ui/Pointer.h"

namespace korvo::ui {

/// Drawn, not empty and not faded out, in drawing order; those scrolled out of view count too.
std::vector<Label*> VisibleLabels();
std::vector<PointerArea*> VisibleControls();
/// Whether the text is cut short or spills out of its rectangle, or has a character that no font has.
bool IsClipped(const Label& label);

}  // namespace korvo::ui
