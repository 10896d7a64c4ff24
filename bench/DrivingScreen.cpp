// What the driving screen and its input cost each frame.
#include <benchmark/benchmark.h>

#include "content/screens/Hud.h"
#include "platform/engine/Engine.h"
#include "platform/render/Overlay.h"
#include "support/TempFolder.h"

namespace korvo {
namespace {

/// The argument says whether the screen is also laid out and turned into triangles, as it is with a window.
void DrivingScreenFrame(benchmark::State& state) {
  TempFolder profile;
  Engine engine({.dataDir = profile.Path()});
  Assemble([] { Hud::Build(); });
  // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark library's loop
  for (auto _ : state) {
    engine.Frame();
    if (state.range(0) == 0) continue;
    Overlay overlay;
    Overlay::source(overlay, 1);
    state.counters["runs"] = overlay.runs.size();
    const size_t triangles = overlay.indices.size() / 3;
    state.counters["triangles"] = static_cast<double>(triangles);
  }
}
BENCHMARK(DrivingScreenFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvo
