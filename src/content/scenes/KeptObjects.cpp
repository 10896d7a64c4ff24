// What stays for the whole run, whichever scene made it first.
#include "content/scenes/Scenes.h"
#include "content/screens/StorageNotice.h"
#include "content/screens/Widgets.h"
#include "shell/screenshots/Screenshots.h"
#include "shell/startup/DontDestroy.h"

namespace korvo {

namespace {

// Ids of the objects that are kept. A later scene's copy of one removes itself.
enum KeptId : uint8_t { kShortcuts = 1, kStorageNotice };

}  // namespace

void AddKeptObjects() {
  // The screenshot key works on every screen, the loading one included, and writes one picture a press.
  Object& shortcuts = Object::Create("Shortcuts");
  shortcuts.Add<DontDestroy>().id = kShortcuts;
  shortcuts.Add<ScreenshotTaker>();

  // A full disk or a read-only folder is told on any screen, over everything else.
  Object& notice = Widgets::Screen("StorageNotice", Style::kServiceOrder);
  notice.Add<DontDestroy>().id = kStorageNotice;
  BuildStorageNotice(notice);
}

}  // namespace korvo
