// What stays for the whole run, whichever scene made it first.
#include "content/scenes/Scenes.h"
#include "shell/startup/DontDestroy.h"
#include "shell/tools/Screenshots.h"

namespace korvo {

namespace {

// Ids of the objects that are kept. A later scene's copy of one removes itself.
enum KeptId : uint8_t { kShortcuts = 1 };

}  // namespace

void AddKeptObjects() {
  // The screenshot key works on every screen, the loading one included, and writes one picture a press.
  Object& shortcuts = Object::Create("Shortcuts");
  shortcuts.Add<DontDestroy>().id = kShortcuts;
  shortcuts.Add<ScreenshotTaker>();
}

}  // namespace korvo
