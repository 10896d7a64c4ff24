// A careful driver for the play scripts. It works the same pedals, wheel and keys as a player.
#pragma once

#include "platform/dynamics/Vehicle.h"
#include "platform/traffic/TrafficCarController.h"
#include "platform/traffic/TrafficLane.h"
#include "play/runner/Player.h"

namespace korvo {

class Autopilot {
 public:
  /// Where the course enters a junction by a way that lets the traffic on the others go first.
  struct GiveWay {
    Vec3 line;                               ///< where the truck's way leaves the road before it
    std::vector<Ref<TrafficLane>> crossing;  ///< the traffic's ways through the junction that meet it
  };

  explicit Autopilot(Player& player);
  ~Autopilot();

  /// Drives forwards along the points, from the nearest one that leads the way the truck faces, and stops at
  /// the last. It returns early, still rolling, when `over` comes true. At each of `giveWay` it waits for a
  /// gap in the traffic, as a driver coming out of a side road does.
  void Follow(const std::vector<Vec3>& points, float topSpeed, const std::function<bool()>& over = {},
              const std::vector<GiveWay>& giveWay = {});
  /// Backs along a line, given by a point on it and the way the truck should face, until `over`.
  void Reverse(Vec3 point, Vec3 facing, const std::function<bool()>& over);
  void Stop();

 private:
  class Controls;

  void PullAway(int direction);
  void Steer(float degrees);
  void Hold(float speed);
  /// One frame; fails when the truck has overturned, or has stood for long against its will.
  void Frame();
  Vec3 Axle(bool front) const;

  Player& player;
  Ref<Vehicle> truck;
  Ref<Controls> controls;
  std::vector<Ref<TrafficCarController>> traffic;  ///< the zone's cars, whether on the road or put away
  double lastMoved = 0;                            ///< s
  double trafficMoved = 0;                         ///< s, when the traffic ahead last let the truck on
};

/// Where the job's route through this zone comes into a junction by a way that lets the traffic on the others
/// go first.
std::vector<Autopilot::GiveWay> GiveWaysInThisZone();

}  // namespace korvo
