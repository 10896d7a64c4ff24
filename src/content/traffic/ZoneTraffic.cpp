/*
 * Builds the traffic of one zone from the lane plans of the map. Lanes are made first, then linked
 * and checked for conflicts, then given their stops at toll booths, and last the spawner is set up
 * with the vehicle templates. A separate debug switch shows the probes of the cars, both those
 * present and those spawned later.
 */
#include "content/traffic/ZoneTraffic.h"

#include <map>

#include "content/map/ZoneScenes.h"
#include "content/screens/Widgets.h"
#include "content/traffic/TrafficTemplates.h"
#include "platform/physics/Physics.h"
#include "platform/traffic/TrafficSpawner.h"
#include "shell/Layers.h"
#include "shell/settings/Options.h"
#include "world/traffic/TrafficOvertake.h"

namespace korvo {
namespace {

using Kind = LanePlan::Kind;

constexpr float kTollWait = 2.5f;  ///< s
constexpr float kTurnSpeed = 20;   ///< km/h

bool IsRoad(const LanePlan& lane) { return lane.kind == Kind::Road || lane.kind == Kind::Overtaking; }

bool LeadsToRoad(const LanePlan& lane) {
  return std::ranges::any_of(lane.next, [](int next) { return IsRoad(TheMap().lanes[next]); });
}

TrafficLane& AddLane(Object& parent, const LanePlan& plan) {
  const std::vector<Vec3>& points = plan.points;
  // The first point is the last of the lane before.
  auto& lane = parent.AddChild("Lane").Add<TrafficLane>(std::vector(points.begin() + 1, points.end()));
  lane.junction = plan.kind == Kind::Turn;
  if (!lane.junction) return lane;
  // Measures the bend between the first and last stretch, so the plan needs two points or more.
  // Below 45 degrees either way it counts as straight on and keeps the default speed. At -90 the
  // lane gets turn -1, yields and is held to 20 km/h; at 90 it gets 1 and does not yield.
  float turn = SignedAngle(Flat(points[1] - points[0]), Flat(points.back() - points.end()[-2]), kUp);
  if (std::abs(turn) < 45) return lane;
  lane.turn = turn < 0 ? -1 : 1;
  lane.yields = turn < 0;
  lane.speed = kTurnSpeed;
  return lane;
}

/// The public roads and the turns between them; driveways and yards are left to the player.
std::vector<TrafficLane*> AddLanes(Object& parent, int zone) {
  const std::vector<LanePlan>& plans = TheMap().lanes;
  std::map<int, TrafficLane*> byPlan;
  std::vector<TrafficLane*> lanes;
  auto add = [&](int index) { lanes.push_back(byPlan[index] = &AddLane(parent, plans[index])); };
  for (int i = 0; i < std::ssize(plans); ++i) {
    if (plans[i].zone != zone || !IsRoad(plans[i])) continue;
    add(i);
    // Turns are found through the roads that lead into them. Two roads can share one, so `byPlan`
    // keeps it from being built twice.
    for (int next : plans[i].next)
      if (plans[next].kind == Kind::Turn && LeadsToRoad(plans[next]) && !byPlan.contains(next)) add(next);
  }
  // A second pass, since a lane may lead to one with a higher index that did not exist during the
  // first.
  for (auto [index, lane] : byPlan) {
    for (int next : plans[index].next) {
      // An overtaking lane is reached by changing lanes.
      if (!byPlan.contains(next) || plans[next].kind == Kind::Overtaking) continue;
      lane->LeadTo(*byPlan[next]);
      // Adds to what AddLane decided: a lane yields if it turns that way or if any lane leading to
      // it gives way.
      byPlan[next]->yields |= plans[index].givesWay;
    }
  }
  TrafficLane::FindConflicts(lanes);
  return lanes;
}

void StopAtBooth(const std::vector<TrafficLane*>& lanes, const TollBoothPlan& booth) {
  const Spot& window = booth.charge.center;
  Waypoint* nearest = nullptr;
  float least = INFINITY;
  for (TrafficLane* lane : lanes) {
    for (Waypoint& waypoint : lane->waypoints) {
      Vec3 local = window.ToLocal(waypoint.position);
      // Takes the closest waypoint of all lanes, but only within half a lane to either side of the
      // window, so that the next booth's lane is not stopped. If none fits, no wait is set.
      if (std::abs(local.x) > kLaneWidth / 2 || Length(local) >= least) continue;
      least = Length(local);
      nearest = &waypoint;
    }
  }
  if (nearest) nearest->waitTime = kTollWait;
}

}  // namespace

void WireTraffic(const BuiltZone& zone) {
  using namespace Layers;
  // The cars are carried by their lanes, so only the players' vehicles need to touch them.
  for (int layer : {kDefault, kRoad, kWall, kTraffic, kDetail, kBoundary})
    Physics::IgnoreLayers(kTraffic, layer);

  Object& root = zone.root.AddChild("Traffic");
  std::vector<TrafficLane*> lanes = AddLanes(root.AddChild("Lanes"), zone.plan.index);
  for (const TollPlazaPlan& plaza : zone.plan.plazas)
    for (const TollBoothPlan& booth : plaza.booths) StopAtBooth(lanes, booth);

  auto& spawner = root.Add<TrafficSpawner>();
  spawner.templates = TrafficTemplates();
  // Read once, when the zone is wired.
  spawner.density = Options::Get().trafico;
  spawner.vehicleMask = MaskOf(kTraffic, kVehicle);
  spawner.coverMask = MaskOf(kDefault, kRoad);
}

}  // namespace korvo

namespace korvo {

void AddTrafficProbes(Object& panel) {
  ui::Toggle& probes = Widgets::Switch(panel, "debug", Say("world.traffic.probes"));
  // Holds the switch by reference, so it must not be called once the switch is gone. Cars without
  // a TrafficOvertake are passed over.
  auto follow = [&probes](TrafficCarController& car) {
    if (auto* driver = car.Get<TrafficOvertake>()) driver->debug = probes.IsOn();
  };
  probes.onChanged.Bind(probes, [follow](bool) {
    for (TrafficCarController* car : Object::FindAll<TrafficCarController>(Search::All)) follow(*car);
  });
  // The handler above reaches only cars that exist when the switch is flipped; this one brings new
  // cars into line.
  TrafficCarController::onSpawned.Bind(probes, follow);
}

}  // namespace korvo
