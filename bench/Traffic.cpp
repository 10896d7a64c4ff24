// One step and frame of a zone, without traffic and with thirty vehicles.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "support/BusyZone.h"
#include "support/TempFolder.h"

namespace korvo {
namespace {

void TrafficStep(benchmark::State& state) {
  TempFolder profile;
  Engine engine({.dataDir = profile.Path()});
  BusyZone zone(8);  // the city has room for them all
  zone.spawner->carsByDensity = {static_cast<int>(state.range(0))};
  zone.camera.SetPosition(TheMap().zones[8].towns.front().center.position + kUp * 3.f);
  engine.RunFor(60);
  double cars = 0;
  // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark library's loop
  for (auto _ : state) {
    engine.Frame();
    cars += zone.spawner->Cars().size();
  }
  state.counters["cars"] = {cars, benchmark::Counter::kAvgIterations};
}
BENCHMARK(TrafficStep)->Arg(0)->Arg(30)->Iterations(3000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvo
