// One step of the busiest driving there is: a road train in the city among thirty cars, and eleven other
// players' rigs, each a truck and its trailer, whose likenesses move and signal as their owners' poses and
// loop states arrive.
#include <benchmark/benchmark.h>

#include "content/Catalogue.h"
#include "content/online/Twins.h"
#include "content/vehicles/Designs.h"
#include "online/remote/CreateGhost.h"
#include "online/remote/Representation.h"
#include "online/sync/ReboqueSync.h"
#include "online/sync/TruckSync.h"
#include "platform/dynamics/CruiseControl.h"
#include "platform/engine/Engine.h"
#include "shell/trucks/Data.h"
#include "shell/zones/ZoneManager.h"
#include "support/BusyZone.h"
#include "support/Rigs.h"
#include "support/TempFolder.h"

namespace korvo {
namespace {

constexpr int kRemoteRigs = 11;
constexpr float kRemoteSpeed = 15;      ///< m/s
constexpr double kLoopInterval = 0.05;  ///< s between an owner's loop states

/// A remote rig: its owner's truck and trailer as the room spawns them, driving along a lane.
struct RemoteRig {
  TruckSync* truck = nullptr;
  ReboqueSync* trailer = nullptr;
  const std::vector<Waypoint>* lane = nullptr;
  float travelled = 0;  ///< m along the lane

  template <class Sync>
  static Sync& Spawn(const char* name, uint16_t prefab, int index) {
    Sync* sync = nullptr;
    Assemble([&] {
      Object& root = Object::Create(name);
      sync = &root.Add<Sync>();
      root.Add<CreateGhost>();
    });
    sync->userID = "remote-" + std::to_string(index);
    sync->prefab = prefab;
    sync->scene = static_cast<uint8_t>(ZoneManager::CurrentZone);
    sync->mola = 1;
    return *sync;
  }

  RemoteRig(int index, const std::vector<Waypoint>& lane)
      : truck(&Spawn<TruckSync>("TruckSync", static_cast<uint16_t>(index % Data::Instance()->trucks.size()),
                                index)),
        trailer(&Spawn<ReboqueSync>(
            "ReboqueSync", static_cast<uint16_t>(index % Data::Instance()->ReboqueGhost.size()), index)),
        lane(&lane),
        travelled(static_cast<float>(index) * 30) {}

  /// Where the pose interpolation puts the rig this step.
  void Move(float seconds) {
    travelled += kRemoteSpeed * seconds;
    size_t at = static_cast<size_t>(travelled / 7) % (lane->size() - 1);
    Vec3 from = (*lane)[at].position, to = (*lane)[at + 1].position;
    Quat heading = LookRotation(Flat(to - from));
    truck->Owner().SetPose(from, heading);
    trailer->Owner().SetPose(from - (heading * kForward) * 9.f, heading);
  }

  /// What the owner's loop state says: lamps, engine sound and wheels.
  void Signal(int tick) {
    truck->lightState = 1 | (tick / 20 % 2 ? 1 << 2 : 0);
    truck->audioState = 1;
    truck->audioPithRonco = 1 + 0.3f * static_cast<float>(tick % 40) / 40;
    truck->audioVolumeRonco = 0.8f;
    truck->wheelSteer = 5 * std::sin(static_cast<float>(tick) * 0.1f);
    trailer->lightState = 1;
  }
};

/// Keeps the road train on the traffic's lanes, taking the first way at each junction.
struct LaneFollower {
  const TrafficLane* lane = nullptr;
  size_t next = 1;  ///< the waypoint that it heads for

  void Steer(Vehicle& truck) {
    constexpr float kLookAhead = 18;  ///< m
    while (Distance(lane->waypoints[next].position, truck.Owner().Position()) < kLookAhead) {
      if (++next < lane->waypoints.size()) continue;
      if (lane->Connections().empty() || !lane->Connections().front()) {
        next = lane->waypoints.size() - 1;
        break;
      }
      lane = lane->Connections().front().Get();
      next = 0;
    }
    Vec3 local = truck.Owner().ToLocalPoint(lane->waypoints[next].position);
    truck.input.steering = Clamp(std::atan2(local.x, local.z) * 2.5f, -1, 1);
  }
};

void SimulationStep(benchmark::State& state) {
  TempFolder profile;
  Engine engine({.dataDir = profile.Path(), .seed = 1});
  InstallCatalogue();
  Data::Instance()->LoadTrucks();
  for (const TrailerDesign& design : TrailerDesigns())  // as the menu's trailer garage does
    Data::Instance()->ReboqueGhost.push_back(TrailerTwinTemplate(design));
  ZoneManager::CurrentZone = 8;
  BusyZone zone(8);
  const Vec3 town = TheMap().zones[8].towns.front().center.position;
  zone.camera.SetPosition(town + kUp * 3.f);

  // The road train starts on the lane nearest the town, heading along it.
  const TrafficLane* nearest = *std::ranges::min_element(
      TrafficLane::All(), {},
      [&](const TrafficLane* lane) { return Distance(lane->waypoints.front().position, town); });
  const Waypoint& start = nearest->waypoints.front();
  Vehicle& truck = Rigs::Truck();
  Rigs::Coupled(truck, Rigs::RoadTrain());
  truck.Owner().SetPose(start.position + kUp * 1.f,
                        LookRotation(Flat(nearest->waypoints[1].position - start.position)));
  truck.brakes.handbrake = 1;  // until the traffic has filled up
  LaneFollower follower{nearest};

  std::vector<RemoteRig> remotes;
  remotes.reserve(kRemoteRigs);
  for (int i = 0; i < kRemoteRigs; ++i)
    remotes.emplace_back(i, TrafficLane::All()[i % TrafficLane::All().size()]->waypoints);

  int tick = 0;
  auto step = [&] {
    for (RemoteRig& remote : remotes) {
      remote.Move(static_cast<float>(Time::kStep));
      if (tick % static_cast<int>(kLoopInterval / Time::kStep) == 0) remote.Signal(tick);
    }
    ++tick;
    follower.Steer(truck);
    engine.Frame();
  };
  while (Time::RealNow() < CreateGhost::kDelay + 30) step();  // the likenesses come, and the traffic fills up
  truck.brakes.handbrake = 0;
  truck.input.throttle = 1;
  truck.cruise->Adjust(45);

  double cars = 0;
  // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark library's loop
  for (auto _ : state) {
    step();
    cars += zone.spawner->Cars().size();
  }
  state.counters["cars"] = {cars, benchmark::Counter::kAvgIterations};
  state.counters["likenesses"] =
      static_cast<double>(Object::FindAll<TruckReceive>().size() + Object::FindAll<ReboqueReceive>().size());
  state.counters["km/h"] = truck.Speed() * kKmhPerMps;
}
BENCHMARK(SimulationStep)->Iterations(3000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvo
