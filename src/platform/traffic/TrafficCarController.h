// A car of the traffic. Its pedals set its speed along the waypoints and its body is steered onto that line,
// so it cannot leave the road by itself, yet gives way to whatever hits it. The origin is on the ground.
#pragma once

#include "platform/physics/Body.h"
#include "platform/traffic/TrafficLane.h"

namespace korvo {

enum class TrafficVehicleType { Light, Heavy };

class TrafficCarController : public Component {
 public:
  static constexpr float kTakeoverTime = 8;  ///< s of standing before it tries to free itself
  static inline Event<TrafficCarController&> onSpawned, onDespawned;

  TrafficVehicleType vehicleType = TrafficVehicleType::Light;
  float maxSpeed = 90;             ///< km/h
  float acceleration = 2.8f;       ///< m/s^2 at full throttle
  float front = 2, rear = -2;      ///< m along its forward axis, trailer included
  LayerMask rayMask = kAllLayers;  ///< what it brakes for
  LayerMask yieldMask = 0;         ///< other road users, for whom it waits before turning
  bool canCrash = true;
  float crashImpact = 4;         ///< m/s
  float disableAfterCrash = 15;  ///< s
  std::vector<Ref<Object>> wheels;
  float wheelRadius = 0.3f;  ///< m

  // Inputs, which it works itself unless `ignoreInputs` is set.
  float throttle = 0, brake = 0;  ///< 0..1
  float steering = 0;             ///< -1..1
  int direction = 1;              ///< -1 in reverse
  bool ignoreInputs = false;

  // Requests from whoever plans its manoeuvres.
  float laneOffset = 0;      ///< m to the right of the lane's line
  float speedBonus = 0;      ///< km/h
  float speedOverride = -1;  ///< km/h; 0 or more replaces the cruising speed outside junctions
  int forcedIndicator = 0;   ///< negative left, positive right
  Ref<Object> ignoreRaycastRoot;
  float steerMultiplier = 1;
  bool holdBrake = false, stopNow = false;
  float followHeadway = -1;  ///< s; negative for the car's own
  float followMinGap = 5;    ///< m
  float followDecel = 4;     ///< m/s^2

  // What it knows.
  Waypoint *previousWaypoint = nullptr, *currentWaypoint = nullptr;
  float baseDesiredSpeed = 0;  ///< km/h, before the bonus
  float hitDistance = 0;       ///< m from the nose to what is in its way; 0 for nothing
  Ref<TrafficCarController> hitCar;
  float closingSpeed = 0;  ///< m/s
  float waitedTime = 0;    ///< s at a waypoint
  bool stoppedForReason = false;
  float stoppedTime = 0;    ///< s of standing without a reason
  float standingTime = 0;   ///< s of standing, whatever the reason
  bool gridlocked = false;  ///< in a ring of cars that wait on each other, none of which can back away
  bool crashed = false;
  float crashClock = 0;  ///< s until the wreck may be cleared away
  bool reachedEnd = false;
  float roadEnd = INFINITY;  ///< m to the end of its road, when that is near
  bool detailed = true;      ///< near the camera
  bool lightsRoad = true;    ///< among the few nearest the camera, whose headlights throw light

  // Lights.
  bool lightsOn = true, night = false;
  bool wantsLeft = false, wantsRight = false;
  float indicatorTimer = 0;  ///< 0..1; the lamps are lit below 0.5

  /// Starts afresh at the waypoint, which has a next one, and switches the object on.
  void Spawn(Waypoint& at, float kmh);
  void Despawn();
  /// Goes on from where it is along another segment; returns how far to the right of that it is, in m.
  float Reseat(Waypoint& from, Waypoint& to);
  void Crash();
  /// Keeps it from speeding up for a while.
  void HoldSpeed(float seconds);

  float Speed() const { return std::abs(velocity) * kKmhPerMps; }  ///< km/h
  bool OnJunction() const { return currentWaypoint && currentWaypoint->lane->junction; }
  bool Overtaking() const { return laneOffset != 0 || speedBonus > 0; }
  /// The gap ahead less the distance needed to match speeds, and the gap wanted, in m.
  float FollowGap(float& desired) const;
  Body& Rigid() const { return *body; }

  void OnCollisionEnter(const Collision& collision) override;

 protected:
  void OnCreate() override;
  void OnStep() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  static constexpr float kFullBraking = 7.5f;  ///< m/s^2

  /// Where this car goes from there; its choice at a junction never changes.
  Waypoint* After(const Waypoint& waypoint) const;
  /// On the lane's line, so many metres on.
  Vec3 PointAhead(float distance) const;
  bool DrivesItself() const { return !ignoreInputs || takeoverLeft > 0; }
  bool RoomBehind() const;
  float SegmentLength() const;
  float SteepestSwerve() const;
  void Advance();
  void Travel();
  void SteerBody(Vec3 position, Quat rotation);
  void Slide();

  // TrafficCarDriving.cpp
  void Sense();
  void CastAhead();
  float RouteLimit();
  bool MayEnter(TrafficLane& way, float distance);
  /// Whether a road user of `yieldMask` is in the junction, or comes towards it and could be there before
  /// this car, `distance` short of the line, is through.
  bool OthersApproach(const TrafficLane& way, float distance) const;
  /// Whether a road user of `yieldMask` is in the junction and on the move across this car's way.
  bool OthersCross(const TrafficLane& way) const;
  void WaitAtWaypoint();
  float DesiredSpeed();
  void WorkPedals(float desired);
  void Recover();
  /// Starts to back out of the way of whatever it waits for, which waits for it.
  void Retreat();
  void BackOff();
  static void Claim(Ref<TrafficLane>& slot, TrafficLane* way);

  Ref<Body> body, hitBody;
  float velocity = 0;            ///< m/s along the lane
  float along = 0, lateral = 0;  ///< m from the previous waypoint, and to the right of the line
  Vec3 laneHeading = kForward;
  float swerve = 0;  ///< m sideways for each metre forward
  uint64_t routeSeed = 0;
  int stepsToCast = 0;
  float lastHitDistance = 0;
  double holdSpeedUntil = 0;
  float holdSpeedValue = 0;  ///< km/h
  Ref<TrafficLane> entering, crossing;
  float pastJunction = 0;  ///< m
  int turnAhead = 0;
  float takeoverLeft = 0;  ///< s
  float backingLeft = 0;   ///< m
  Ref<Body> gaveWayTo;     ///< a vehicle of no traffic that it backed away from
  bool roomBehind = false;
};

}  // namespace korvo
