// Measures how fast the game runs on this machine, frames drawn included when there is a window, and what it
// holds in memory.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/core/Process.h"
#include "play/runner/Player.h"

namespace korvo {
namespace {

using Clock = std::chrono::steady_clock;

double lastRate = 0;  ///< frames/s

PlayCommand fps("fps", [](Player& player, const std::string& seconds) {
  const double span = NumberIn(seconds);
  const Clock::time_point start = Clock::now();
  int frames = 0;
  for (double elapsed = 0; elapsed < span; ++frames) {
    player.Frame();
    elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    lastRate = (frames + 1) / elapsed;
  }
});

struct Timing {
  std::vector<double> frames;  ///< s each, on the machine's clock
  Clock::time_point last;
};
Timing timing;
double timedRate = 0, slowFrame = 0;  ///< frames/s; ms, 99 % of the frames were quicker

/// The frame time that `share` of the frames stay within.
double FrameTimeWithin(std::vector<double> frames, double share) {
  if (frames.empty()) return 0;
  auto at = frames.begin() + static_cast<std::ptrdiff_t>(std::ceil(share * frames.size())) - 1;
  std::nth_element(frames.begin(), at, frames.end());
  return *at;
}

/// `timing on` records every frame's length from then on; `timing off` sums them up and prints the result.
PlayCommand timed("timing", [](Player& player, const std::string& state) {
  if (state == "on") {
    timing = {.last = Clock::now()};
    player.afterFrame = [] {
      Clock::time_point now = Clock::now();
      timing.frames.push_back(std::chrono::duration<double>(now - std::exchange(timing.last, now)).count());
    };
    return;
  }
  if (state != "off") throw PlayFailure("it is timing on or timing off");
  player.afterFrame = {};
  double total = 0;
  for (double frame : timing.frames) total += frame;
  timedRate = total > 0 ? timing.frames.size() / total : 0;
  slowFrame = FrameTimeWithin(timing.frames, 0.99) * 1000;
  fmt::print("timing: {} frames in {:.1f} s, {:.1f} frames/s, 99 % within {:.1f} ms\n", timing.frames.size(),
             total, timedRate, slowFrame);
});

const PlayProbe probes[] = {
    {"fps", [] { return lastRate; }},
    {"timedFps", [] { return timedRate; }},
    {"slowFrame", [] { return slowFrame; }},
    {"memory", [] { return Process::MemoryMB(); }},
    {"peakMemory", [] { return Process::PeakMemoryMB(); }},
};

}  // namespace
}  // namespace korvo
