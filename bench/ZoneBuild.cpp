// How long a zone takes to generate and put in the scene.
#include <benchmark/benchmark.h>

#include "content/map/ZoneScenes.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Object.h"
#include "support/TempFolder.h"

namespace korvo {
namespace {

void ZoneBuild(benchmark::State& state) {
  TempFolder profile;
  Engine engine({.dataDir = profile.Path()});
  // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark library's loop
  for (auto _ : state) {
    BuildZone(static_cast<int>(state.range(0))).root.Destroy();
    engine.Frame();
  }
}
BENCHMARK(ZoneBuild)
    ->DenseRange(0, kZoneCount - 1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace korvo
