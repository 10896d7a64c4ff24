// Follows the mouse and each finger from press to release, and delivers what they do to the screens.
#pragma once

#include "platform/input/Input.h"
#include "platform/ui/Pointer.h"

namespace korvo::ui::PointerRouter {

void Route(const InputEvent& event);
/// Notices what has appeared or gone under a mouse that stands still.
void RefreshHover();
void Reset();
/// The object that a press on `hit` goes to.
Object* PressTarget(Object* hit);

}  // namespace korvo::ui::PointerRouter
