// Finding the longest route between two companies, and drawing the part of it in one zone.
#include <benchmark/benchmark.h>

#include "content/Catalogue.h"
#include "freight/JJFrete.h"
#include "freight/route/DesenharRota.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/render/WorldGraphics.h"
#include "support/TempFolder.h"

namespace korvo {
namespace {

struct Journey {
  const JJFrete *from = nullptr, *to = nullptr;
  float length = 0;  ///< m
};

Journey Longest(const LaneDataa& graph) {
  Journey longest;
  const auto companies = Assets::LoadAll<JJFrete>(JJFrete::kFolder);
  for (const JJFrete* from : companies) {
    for (const JJFrete* to : companies) {
      float length = 0;
      for (const LaneDataa::Leg& leg : graph.Route(*from, *to)) length += graph.lanes[leg.lane].path.Length();
      if (length > longest.length) longest = {from, to, length};
    }
  }
  return longest;
}

void LongestRoute(benchmark::State& state) {
  TempFolder profile;
  Engine engine({.dataDir = profile.Path()});
  Log::PrintFrom(Log::Level::Warning);
  InstallCatalogue();
  auto& route = Object::Create("Route").Add<DesenharRota>();
  route.laneData = Assets::Load<LaneDataa>(LaneDataa::kPath);
  route.lineRenderer = route.Owner().Add<LineRenderer>();
  const Journey journey = Longest(*route.laneData);
  // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark library's loop
  for (auto _ : state) route.ProcurarRota(journey.from->Zone(), journey.from, journey.to);
  state.counters["km"] = journey.length / 1000;
  state.counters["points"] = static_cast<double>(route.lineRenderer->Points().size());
}
BENCHMARK(LongestRoute)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvo
