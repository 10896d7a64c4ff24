// Measures how fast the game runs on this machine, frames drawn included when there is a window.
#include <chrono>

#include "play/runner/Player.h"

namespace korvo {
namespace {

double lastRate = 0;  ///< frames/s

PlayCommand fps("fps", [](Player& player, const std::string& seconds) {
  using Clock = std::chrono::steady_clock;
  const double span = NumberIn(seconds);
  const Clock::time_point start = Clock::now();
  int frames = 0;
  for (double elapsed = 0; elapsed < span; ++frames) {
    player.Frame();
    elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    lastRate = (frames + 1) / elapsed;
  }
});

const PlayProbe probes[] = {{"fps", [] { return lastRate; }}};

}  // namespace
}  // namespace korvo
