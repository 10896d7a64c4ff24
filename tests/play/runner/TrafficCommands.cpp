// Stages meetings with the traffic, and reads what it does.
#include "content/traffic/TrafficTemplates.h"
#include "platform/render/DebugDraw.h"
#include "platform/traffic/TrafficSpawner.h"
#include "play/runner/Player.h"
#include "vehicle/FindTruck.h"

namespace korvo {
namespace {

Ref<TrafficCarController> follower;

TrafficSpawner& Spawner() {
  auto* spawner = Object::FindFirst<TrafficSpawner>();
  if (!spawner) throw PlayFailure("no zone is loaded");
  return *spawner;
}

Waypoint& WaypointBehindTruck() {
  constexpr size_t kBehind = 12;  // waypoints
  for (TrafficLane* lane : TrafficLane::All())
    for (size_t i = kBehind; i < lane->waypoints.size(); ++i)
      if (Vec3 local = FindTruck::TruckObject->ToLocalPoint(lane->waypoints[i].position);
          std::abs(local.x) < 1 && Length(local) < 5)
        return lane->waypoints[i - kBehind];
  throw PlayFailure("the truck is not well along a lane");
}

PlayCommand follow("follow", [](Player&, const std::string& kind) {
  std::vector<Template> templates = TrafficTemplates();
  auto recipe = std::ranges::find(templates, kind, &Template::name);
  if (recipe == templates.end()) throw PlayFailure("there is no such kind of car");
  if (follower) follower->Owner().Destroy();
  follower = Instantiate(*recipe, Spawner().Owner()).Get<TrafficCarController>();
  follower->Spawn(WaypointBehindTruck(), 40);
});

const PlayProbe probes[] = {
    {"cars", [] { return Spawner().Cars().size(); }},
    {"wrecks",
     [] {
       return std::ranges::count(Object::FindAll<TrafficCarController>(), true,
                                 &TrafficCarController::crashed);
     }},
    {"followerAhead", [] { return FindTruck::TruckObject->ToLocalPoint(follower->Owner().Position()).z; }},
    {"followerOffset", [] { return follower->laneOffset; }},
    {"probeLines", [] { return DebugDraw::Showing(); }},
};

}  // namespace
}  // namespace korvo
