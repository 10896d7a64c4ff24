// One direction of travel for the traffic: a chain of waypoints, and the lanes that it leads to.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace korvo {

class TrafficLane;

struct Waypoint {
  Vec3 position;
  Waypoint* next = nullptr;  ///< null where the road ends or reaches a junction
  TrafficLane* lane = nullptr;
  float waitTime = 0;  ///< s; above 0, cars stop here
  bool active = true;
};

/// Cars point into their lanes, so both belong in one scene.
class TrafficLane : public Component {
 public:
  explicit TrafficLane(const std::vector<Vec3>& points);
  /// Those of the loaded scenes.
  static const std::vector<TrafficLane*>& All();

  std::vector<Waypoint> waypoints;
  Bounds bounds;
  float length = 0;  ///< m from the first waypoint to the last

  // For a lane that is a way through a junction.
  bool junction = false;
  bool yields = false;  ///< lets the through traffic go first
  int turn = 0;         ///< -1 left, 1 right
  float speed = 45;     ///< km/h
  int claims = 0;       ///< cars on it or about to be

  /// Set `junction` on the other lane first.
  void LeadTo(TrafficLane& other);
  const std::vector<Ref<TrafficLane>>& Connections() const { return connections; }
  /// The other ways through the junction that cross or merge with this one.
  const std::vector<Ref<TrafficLane>>& Conflicts() const { return conflicts; }
  /// Finds the ways through junctions that cross or merge; once, when all are linked.
  static void FindConflicts(const std::vector<TrafficLane*>& lanes);
  /// For the first car at the line, every step until it may go: no car has claimed a way that meets this one,
  /// and none has been kept waiting for such a way too long and longer than `waited` seconds.
  bool AskWay(float waited);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Meets(const TrafficLane& other) const;

  std::vector<Ref<TrafficLane>> connections, conflicts;
  Ref<TrafficLane> approach;
  float askerWaited = 0;  ///< s
  double askedAt = 0;
};

}  // namespace korvo
