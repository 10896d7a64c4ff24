// Makes a traffic car drive like someone on a highway: it keeps to the speed of its lane, waits behind slower
// vehicles, and gets past them by changing lanes or by borrowing the oncoming one.
//
// Lengths are in metres and times in seconds. Positions "along the lane" are measured from the car's origin.
#pragma once

#include <optional>

#include "platform/traffic/TrafficCarController.h"

namespace korvo {

class TrafficOvertake : public Component {
 public:
  enum class State {
    Following,
    Waiting,
    Backing,
    PullingOut,
    Passing,
    Returning,
    Aborting,
    LaneChanging,
    Cooldown
  };
  enum class LaneKind { None, SameDir, Oncoming };
  enum class VehicleClass { Auto, Light, Heavy };

  VehicleClass vehicleClass = VehicleClass::Auto;
  bool debug = false;  ///< logs the changes of state, and shows the probes and the lanes beside

  // By class. Speeds are in km/h; a left or single lane without a cap allows the car's maximum.
  float aggressiveness = 0.5f, heavyAggressiveness = 0.2f;
  float speedBonus = 25, heavySpeedBonus = 12;
  float rightLaneMaxSpeed = 60, heavyRightSpeed = 50;
  float leftLaneMaxSpeed = 0, heavyLeftSpeed = 70;
  float singleLaneMaxSpeed = 80, heavySingleSpeed = 60;
  float minCruiseSpeed = 40, heavyMinCruise = 25;
  float lateralAccel = 3.5f, heavyLateralAccel = 2.2f;  ///< m/s^2
  float brakeDecel = 3, heavyBrakeDecel = 2;            ///< m/s^2
  float followDecel = 4, heavyFollowDecel = 2.5f;       ///< m/s^2
  float followHeadway = 1.1f, heavyHeadway = 1.8f;
  int maxPassGroup = 2;
  float minLaneTime = 6;
  float keepRightChance = 0.6f;

  // Lanes.
  float laneWidth = 3.5f, laneCheckWidth = 2.4f;
  int side = -1;  ///< where it overtakes: -1 left, 1 right
  LayerMask vehicleMask = kAllLayers, obstacleMask = 0;
  float laneChangeTime = 1.6f;
  float steerBoost = 1.8f;
  float followMinGap = 5;
  bool laneSpeedControl = true;
  float speedVariation = 8, laneEndSpeed = 30;  ///< km/h
  float curveLookAhead = 180, keepRightLookAhead = 70;

  // Overtaking.
  float clearOffset = 1.6f;  ///< sideways, from where it speeds up and stops braking for the target
  float bonusDecayTime = 4, boostHoldTime = 6;
  float impatienceTime = 15;
  float detectDistance = 40, followDistance = 25;
  float minSpeedDiff = 12, minTargetSpeed = 8;  ///< km/h
  Vec2 waitTime{0.5f, 2};
  float maxCurveAngle = 12;  ///< degrees
  float safetyMargin = 40, oncomingLookDistance = 400, groupLookDistance = 150;
  float returnGap = 6, returnRearGap = 6, returnCheckWidth = 3.4f;
  float returnTimeGap = 0.6f;
  float maxOvertakeTime = 25, cooldown = 6;

  // Getting past a vehicle that stands.
  bool passStoppedVehicles = true;
  float stoppedSpeedKmh = 3, stoppedPassSpeed = 25;  ///< km/h
  float stoppedTargetTime = 2.5f;
  float minGapStopped = 8;
  float backupTime = 3, backupThrottle = 0.6f;
  int maxBackups = 2;

  State CurrentState() const { return state; }
  bool IsHeavy() const;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  /// A vehicle or obstacle in a probed lane.
  struct Obj {
    Object* root = nullptr;
    TrafficCarController* vehicle = nullptr;
    float near = 0, far = 0;  ///< along the lane
    float speed = 0;          ///< m/s along the lane
  };
  struct SideLane {
    LaneKind kind = LaneKind::None;
    float dist = 0;
    Waypoint *a = nullptr, *b = nullptr;
  };
  struct Target : Obj {
    bool stopped = false;
    bool queued = false;  ///< itself waits behind another
  };
  struct RoadLimits {
    float curve = INFINITY, stop = INFINITY;  ///< km/h
  };

  template <class T>
  T ByClass(T normal, T heavy) const {
    return IsHeavy() ? heavy : normal;
  }
  float Bonus() const { return ByClass(speedBonus, heavySpeedBonus); }
  float RightLaneCap() const { return ByClass(rightLaneMaxSpeed, heavyRightSpeed); }
  float OwnSpeed() const { return car->Speed() / kKmhPerMps; }  ///< m/s
  float Along(const Object& object) const { return Dot(object.Position() - laneOrigin, laneFwd); }

  // TrafficOvertake.cpp: the life cycle and the states.
  static void HookRegistry();
  void MeasureSelf();
  void ResetAll();
  bool CheckDue(float period);
  bool MoveOffset(float goal, float rate);
  float LateralRate() const;
  float CrawlingRate() const;
  void Act();
  void Follow();
  void Wait();
  void Back();
  void PullOut();
  void Pass();
  void Return();
  void DropBack();
  void SettleInLane();
  void CoolDown();
  void Abort();
  void Finish();
  void HoldOvertaken();

  // TrafficLaneSensing.cpp
  bool LaneFrame();
  /// The result holds until the next scan.
  const std::vector<Obj>& Scan(float lateral, float from, float to, float width = 0);
  void Note(const Collider& collider, Obj found);
  SideLane ProbeSide(int s) const;
  SideLane GetSide(int s);
  void ShowSideLanes() const;
  bool OwnLaneClear(float from, float to, float width = 0);
  bool LaneChangeSafe(int s, float dist);
  bool LaneFlowsFaster(int s, float dist, float minSpeed);
  bool RoadClearAhead(float distance) const;
  bool ReturnClear(bool full);
  /// Whether its own lane beside it is free to tuck back into.
  bool RoomBeside();
  /// Whether nothing in its own lane ahead of `front` is so slow, a parked truck say, that it could not brake
  /// for it in time.
  bool RoomToBrake(float front);
  void ChangeLane(const SideLane& lane, bool boost);
  float ComputeSpeedOverride();
  RoadLimits CurveSpeedLimit() const;

  // TrafficDecisions.cpp
  float Aggressiveness() const;
  float OvertakeSpeed() const;  ///< m/s
  float RightLaneSpeed() const;
  float PassFront() const;
  float PassTime(const Obj& target) const;
  float RemainingPassTime() const;
  void SetPassFront(Object& root, float far);
  std::optional<Target> FindTarget();
  bool BuildPassGroup(const Obj& target);
  bool OncomingSafe(float passTime);
  bool CanStart(const Obj& target);
  void Decide(const Obj& target);
  bool TryStart(const Obj& target, int s, float dist, TrafficLane* lane);
  bool TryMoveLeftForSpeed();
  void TryKeepRight();

  static inline std::vector<Ref<TrafficCarController>> registry;
  static inline bool registryHooked = false;

  Ref<TrafficCarController> car;
  float myFront = 0, myRear = 0;
  State state = State::Following, lastLoggedState = State::Following;
  float offset = 0;  ///< to the right of the lane's line
  float followTimer = 0, timer = 0, checkTimer = 0, keepRightTimer = 0, boostTimer = 0, speedTimer = 0;
  double lastLaneChange = -999;
  float speedJitter = 0;  ///< km/h
  bool holdBrake = false, likesRight = false;
  int curSide = -1;
  float curSideDist = 0;
  const Waypoint* sideCacheWp = nullptr;
  SideLane leftLane, rightLane;
  Vec3 laneFwd, laneRight, laneOrigin;
  std::vector<Obj> results;

  Ref<Object> targetRoot, passRoot;
  float passFrontOffset = 0;  ///< from the origin of `passRoot` to the front of the group
  Ref<TrafficLane> passLane;
  std::vector<Ref<Object>> groupRoots;
  bool stoppedMode = false, queued = false, roadOk = false, abortClear = false, committing = false;
  int backups = 0;
};

}  // namespace korvo
