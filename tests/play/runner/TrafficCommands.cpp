// Stages meetings with the traffic, and reads what it does.
#include "content/traffic/TrafficTemplates.h"
#include "platform/render/DebugDraw.h"
#include "platform/traffic/TrafficSpawner.h"
#include "play/runner/Autopilot.h"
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

/// A car of that kind from there, in place of the one sent before.
TrafficCarController& Send(const std::string& kind, Waypoint& start, float kmh) {
  std::vector<Template> templates = TrafficTemplates();
  auto recipe = std::ranges::find(templates, kind, &Template::name);
  if (recipe == templates.end()) throw PlayFailure("there is no such kind of car");
  if (follower) follower->Owner().Destroy();
  follower = Instantiate(*recipe, Spawner().Owner()).Get<TrafficCarController>();
  follower->Spawn(start, kmh);
  return *follower;
}

PlayCommand follow("follow", [](Player&, const std::string& kind) { Send(kind, WaypointBehindTruck(), 40); });

PlayCommand meet("meet", [](Player& player, const std::string& kind) {
  constexpr float kTruckNear = 20, kRunUp = 55, kSpeed = 55;  // m from the line, m to the junction, km/h
  std::vector<Autopilot::GiveWay> giveWays = GiveWaysInThisZone();
  if (giveWays.empty()) throw PlayFailure("the route gives way to nobody in this zone");
  const Autopilot::GiveWay& first = giveWays.front();
  const TrafficLane* way = first.crossing.front().Get();
  auto road = std::ranges::find_if(TrafficLane::All(), [&](const TrafficLane* lane) {
    return std::ranges::count(lane->Connections(), way, &Ref<TrafficLane>::Get) > 0;
  });
  if (road == TrafficLane::All().end()) throw PlayFailure("no road leads to the junction");
  std::vector<Waypoint>& waypoints = (*road)->waypoints;
  size_t start = waypoints.size() - 1;
  for (float back = 0; start > 0 && back < kRunUp; --start)
    back += Distance(waypoints[start - 1].position, waypoints[start].position);
  // It sets off once the truck comes near the line, so that the two reach the junction together.
  player.afterFrame = [kind, line = first.line, from = &waypoints[start], sent = false]() mutable {
    if (sent || Distance(FindTruck::TruckObject->Position(), line) > kTruckNear) return;
    sent = true;
    Send(kind, *from, kSpeed);
  };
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
