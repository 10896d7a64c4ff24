/*
 * Builds lanes as chains of linked waypoints, joins them to one another, and decides when a car
 * may enter a junction. LeadTo joins lanes that are already built, FindConflicts then compares
 * them, and AskWay reads the resulting lists. Links are raw pointers into the `waypoints` vectors,
 * so those must not grow once linked.
 */
#include "platform/traffic/TrafficLane.h"

#include "platform/render/LiveList.h"

namespace korvo {

TrafficLane::TrafficLane(const std::vector<Vec3>& points) {
  for (Vec3 point : points) {
    waypoints.push_back({.position = point, .lane = this});
    bounds.Include(point);
  }
  // Linking waits until the vector is complete, because push_back can move the waypoints and leave
  // earlier `next` pointers dangling.
  for (size_t i = 1; i < waypoints.size(); ++i) {
    waypoints[i - 1].next = &waypoints[i];
    length += Distance(waypoints[i - 1].position, waypoints[i].position);
  }
}

const std::vector<TrafficLane*>& TrafficLane::All() { return LiveList<TrafficLane>::All(); }
void TrafficLane::OnEnable() { LiveList<TrafficLane>::Add(this); }
void TrafficLane::OnDisable() { LiveList<TrafficLane>::Remove(this); }

void TrafficLane::LeadTo(TrafficLane& other) {
  other.approach = this;
  if (other.junction)
    connections.emplace_back(other);
  else
    waypoints.back().next = &other.waypoints.front();
}

bool TrafficLane::Meets(const TrafficLane& other) const {
  constexpr float kPassingRoom = 3.2f;  // m
  // Cars from one approach simply follow each other.
  if (approach.Get() == other.approach.Get()) return false;
  for (const Waypoint& mine : waypoints)
    for (const Waypoint& theirs : other.waypoints)
      if (Distance(mine.position, theirs.position) < kPassingRoom) return true;
  return false;
}

void TrafficLane::FindConflicts(const std::vector<TrafficLane*>& lanes) {
  // Both orders of a pair are visited, so each of two conflicting lanes lists the other.
  for (TrafficLane* lane : lanes)
    for (TrafficLane* other : lanes)
      if (lane->junction && other->junction && lane->Meets(*other)) lane->conflicts.emplace_back(other);
}

bool TrafficLane::AskWay(float waited) {
  constexpr float kPatience = 6;  // s
  // Recorded even when the answer is no, so that rival lanes see the wait.
  if (waited > kPatience) {
    askerWaited = waited;
    askedAt = Time::Now();
  }
  return std::ranges::none_of(conflicts, [&](const TrafficLane* other) {
    if (!other) return false;
    // A request lapses unless renewed within two steps. The margin on the waits keeps two cars
    // from blocking each other: at 8 s each, neither wait counts against the other.
    bool stillAsked = Time::Now() - other->askedAt < 2 * Time::kStep;
    return other->claims > 0 || (stillAsked && other->askerWaited > waited + Time::kStep * 2);
  });
}

}  // namespace korvo
