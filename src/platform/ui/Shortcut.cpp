/*
 * Grants a key press to a rectangle whose centre is uncovered, and remembers the frame only on
 * success, so a covered caller uses nothing up.
 */
#include "platform/ui/Shortcut.h"

#include "platform/input/Input.h"
#include "platform/ui/Pointer.h"

namespace korvo::ui {

bool TakeShortcut(std::string_view key, const Rect& rect) {
  static int64_t takenAt = -1;  // frame
  if (!Input::KeyDown(key) || takenAt == Time::FrameCount()) return false;
  Object* front = HitTest(rect.ScreenCenter());
  if (!front || !front->IsUnder(rect.Owner())) return false;
  takenAt = Time::FrameCount();
  return true;
}

}  // namespace korvo::ui
