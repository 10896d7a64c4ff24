// One step of a road train's dynamics over rolling ground, alone and among thousands of static colliders.
#include <benchmark/benchmark.h>

#include "platform/dynamics/CruiseControl.h"
#include "platform/engine/Engine.h"
#include "support/Rigs.h"
#include "support/TempFolder.h"

namespace korvo {
namespace {

/// Rolling ground of 8 m squares, 1.6 km across.
MeshPtr Terrain() {
  constexpr uint32_t kSide = 200;
  auto mesh = std::make_shared<Mesh>();
  auto& indices = mesh->slots.emplace_back();
  for (uint32_t at = 0; at < kSide * kSide; ++at) {
    Vec2 place = (Vec2(at % kSide, at / kSide) - kSide / 2.f) * 8.f;
    mesh->vertices.push_back({{place.x, std::sin(place.x / 60) * std::sin(place.y / 60), place.y}});
    if (at % kSide > 0 && at >= kSide)
      indices.insert(indices.end(), {at, at - kSide, at - 1, at - 1, at - kSide, at - kSide - 1});
  }
  return mesh;
}

/// One frame of one step, circling at 60 km/h underneath the given number of static colliders.
void RoadTrainStep(benchmark::State& state) {
  TempFolder profile;
  Engine engine({.dataDir = profile.Path(), .seed = 1});
  Object::Create("Terrain").Add<Collider>(MeshShape::From(Terrain()));
  for (int i = 0; i < state.range(0); ++i)
    Rigs::Slab({4, 4, 4}, Vec3(i % 70 * 10 - 200, 15, i / 70 * 10 - 350));
  Vehicle& truck = Rigs::Truck();
  Rigs::Coupled(truck, Rigs::RoadTrain());
  truck.input.throttle = 1;
  truck.input.steering = 0.4f;
  truck.cruise->Adjust(60);
  engine.RunFor(40);
  truck.input.throttle = 0;
  // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark library's loop
  for (auto _ : state) engine.Frame();
  state.counters["km/h"] = truck.Speed() * kKmhPerMps;
}
BENCHMARK(RoadTrainStep)->Arg(0)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvo
