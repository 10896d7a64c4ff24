/*
 * Runs the screens through a frame. Input events go one by one to the active text field,
 * navigation or the pointer router, and a closing step refreshes sizes, hover and focus. Handlers
 * may change the screens, so layouts are marked stale after each event. Drawing is separate: it is
 * pulled through Overlay::source for as long as the system lives.
 */
#include "platform/ui/ScreenSystem.h"

#include "platform/input/InputSystem.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/Screens.h"
#include "platform/ui/TextField.h"

namespace korvo::ui {
namespace {

using Kind = InputEvent::Kind;

/// Without a window nothing is drawn and every query settles the layout itself, so this is often enough.
constexpr int kSimulatedRefreshPeriod = 25;  ///< frames

// While a field is active it takes the key presses, and navigation gets none. Text without an
// active field goes on to the pointer router.
void Deliver(const InputEvent& event) {
  TextField* field = TextField::Active();
  if (event.kind == Kind::KeyDown)
    field ? field->PressKey(event.text) : Navigation::PressKey(event.text);
  else if (event.kind == Kind::Text && field)
    field->Type(event.text);
  else
    PointerRouter::Route(event);
}

class ScreenSystem : public System {
 public:
  explicit ScreenSystem(const EngineOptions& options) : window(options.window) {
    Overlay::source = [this](Overlay& overlay, float sharpness) { DrawScreens(overlay, atlas, sharpness); };
  }
  // The source captured `this`, so it must be cleared before the atlas is destroyed.
  ~ScreenSystem() override {
    Overlay::source = nullptr;
    PointerRouter::Reset();
  }

  // Of move, move, press, move, the first is skipped and the other three are delivered in order.
  void BeginFrame() override {
    const std::vector<InputEvent>& events = Input::FrameEvents();
    for (size_t i = 0; i < events.size(); ++i) {
      // A fast mouse reports many times a frame, and only where it ends up matters.
      if (events[i].kind == Kind::MouseMove && i + 1 < events.size() && events[i + 1].kind == Kind::MouseMove)
        continue;
      Input::SetHandling(&events[i]);
      Guarded([&] { Deliver(events[i]); });
      Input::SetHandling(nullptr);
      Screens::Unsettle();
    }
    Guarded(Navigation::ReadController);
  }

  void Finish() override {
    Screens::Unsettle();
    if (!window && Time::FrameCount() % kSimulatedRefreshPeriod != 0) return;
    Guarded([] {
      Screens::Refresh();
      PointerRouter::RefreshHover();
      Navigation::DropStaleFocus();
    });
  }

 private:
  const bool window;
  Atlas atlas;
};

}  // namespace

std::unique_ptr<System> MakeScreenSystem(const EngineOptions& options) {
  return std::make_unique<ScreenSystem>(options);
}

}  // namespace korvo::ui
