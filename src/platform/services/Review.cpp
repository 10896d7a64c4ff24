/*
 * Runs the two steps as coroutines: Request notes whether a review presenter is set, and Launch
 * polls a flag each frame until the dialog's callback sets it.
 */
#include "platform/services/Review.h"

#include "platform/services/Presenters.h"
#include "platform/services/ServiceHost.h"

namespace korvo {

Routine ReviewFlow::Request() {
  co_await NextFrame();
  requested = Presenters::Current().review != nullptr;
  error = requested ? "" : "Unavailable";
}

Routine ReviewFlow::Launch() {
  // Reads and clears the flag at once, so one request allows one launch.
  error = std::exchange(requested, false) ? "" : "NotRequested";
  if (!error.empty()) co_return;
  auto closed = std::make_shared<bool>(false);
  Ref<Object> dialog = ServiceHost::Present(
      [&]() -> Object& { return Presenters::Current().review([closed] { *closed = true; }); });
  while (!*closed) co_await NextFrame();
  dialog->Destroy();
}

}  // namespace korvo
