// Whether a traffic car overtakes, whom, and on which side.
#include "world/traffic/TrafficOvertake.h"

namespace korvo {
namespace {

// The lowest float loses every std::max against a real front, so PassTime falls back to the
// target's own far end.
constexpr float kNoFront = std::numeric_limits<float>::lowest();

// FindTarget rejects such cars, since they are expected to move on. A crashed car does not count
// as standing for a reason and may still be passed.
bool StandsForReason(const TrafficCarController* car) {
  return car && !car->crashed && (car->stoppedForReason || car->waitedTime > 0 || car->stopNow);
}

// A car whose overtaking logic is live is judged by its state. For the others, a positive
// hitDistance is taken to mean that something holds them up.
bool IsQueued(const TrafficCarController* car) {
  using enum TrafficOvertake::State;
  if (!car || car->crashed) return false;
  const auto* driver = car->Get<TrafficOvertake>();
  if (!driver || !driver->Live()) return car->hitDistance > 0;
  return driver->CurrentState() == Waiting || driver->CurrentState() == Backing;
}

}  // namespace

// Impatience adds up to 0.5 to the class value: a base of 0.4 with followTimer at half of
// impatienceTime gives 0.4 + 0.25 = 0.65.
float TrafficOvertake::Aggressiveness() const {
  float impatience = impatienceTime > 0 ? Clamp01(followTimer / impatienceTime) : 0;
  return Clamp01(ByClass(aggressiveness, heavyAggressiveness) + 0.5f * impatience);
}

float TrafficOvertake::OvertakeSpeed() const {
  return (stoppedMode ? stoppedPassSpeed : car->baseDesiredSpeed + Bonus()) / kKmhPerMps;
}

float TrafficOvertake::RightLaneSpeed() const {
  return laneSpeedControl ? RightLaneCap() : car->baseDesiredSpeed;
}

float TrafficOvertake::PassFront() const {
  return passRoot && passRoot->Active() ? passFrontOffset + Along(*passRoot) : kNoFront;
}

// The front is kept as an offset from the object, so PassFront moves along with the vehicle
// between scans.
void TrafficOvertake::SetPassFront(Object& root, float far) {
  passRoot = root;
  passFrontOffset = far - Along(root);
}

// Time to change lanes plus time to gain the needed distance. Gaining 30 m at 20 m/s on a target
// doing 15 takes 30 / 5 = 6 s, stretched to 8.4 s at aggressiveness 0 and left at 6 s at 1. The
// floor of 2 m/s covers a target that is as fast or faster.
float TrafficOvertake::PassTime(const Obj& target) const {
  float toGain = std::max(target.far, PassFront()) - myRear + returnGap + returnRearGap;
  return laneChangeTime +
         toGain / std::max(OvertakeSpeed() - target.speed, 2.f) * (1.4f - 0.4f * Aggressiveness());
}

// Takes the passed vehicle to move at 0.9 of this car's own speed. At 20 m/s, with the same
// overtaking speed, the difference is 20 - 18 = 2, which the floor raises to 4.
float TrafficOvertake::RemainingPassTime() const {
  if (PassFront() == kNoFront) return laneChangeTime;
  return laneChangeTime +
         std::max(PassFront() - myRear + returnGap, 0.f) / std::max(OvertakeSpeed() - 0.9f * OwnSpeed(), 4.f);
}

std::optional<TrafficOvertake::Target> TrafficOvertake::FindTarget() {
  constexpr int kLongestChain = 8;
  constexpr float kChainGap = 8;  // m
  if (Scan(0, myFront - 1, myFront + detectDistance).empty()) return {};
  Target target{*std::ranges::min_element(results, {}, &Obj::near)};
  Obj end = target;
  // The results are unsorted, so the pass is repeated: a car that joins late can bridge the gap to
  // one already looked at. With the end at 15, a car at 20 to 25 joins, and then one at 30 to 35.
  for (int i = 0; i < kLongestChain; ++i)
    for (const Obj& other : results)
      if (other.near <= end.far + kChainGap && other.far > end.far) end = other;
  SetPassFront(*end.root, end.far);

  if (target.near - myFront > followDistance + OwnSpeed() * followHeadway || StandsForReason(target.vehicle))
    return {};
  float kmh = target.speed * kKmhPerMps;
  target.queued = IsQueued(target.vehicle);
  target.stopped = std::abs(kmh) < stoppedSpeedKmh;
  // A stopped target must not be queued, as it would be waiting its turn. A moving one must reach
  // minTargetSpeed and be slower than this car's desired speed by at least minSpeedDiff.
  bool worthPassing = target.stopped ? passStoppedVehicles && !target.queued
                                     : kmh >= minTargetSpeed && car->baseDesiredSpeed - kmh >= minSpeedDiff;
  return worthPassing ? std::optional(target) : std::nullopt;
}

// Extends the pass over following vehicles until a gap is long enough to return into. It refills
// results, so target must not refer to an element of that list.
bool TrafficOvertake::BuildPassGroup(const Obj& target) {
  groupRoots = {target.root};
  Scan(0, target.near - 1, target.far + groupLookDistance);
  std::ranges::sort(results, {}, &Obj::near);
  const float speed = OvertakeSpeed();
  const float slot = myFront - myRear + returnGap + returnRearGap + speed * returnTimeGap;
  Obj end = target;
  for (const Obj& other : results) {
    if (other.root == target.root || other.far <= end.far) continue;
    // Returning in front of something much slower, the car must also have room to brake down to its speed.
    float closing = std::max(speed - other.speed, 0.f);
    // Closing at 10 m/s with a deceleration of 5 needs 100 / 10 = 10 m beyond the slot.
    float braking = closing * closing / (2 * ByClass(brakeDecel, heavyBrakeDecel));
    if (other.near - end.far >= slot + braking) break;
    end = other;
    groupRoots.emplace_back(other.root);
    // The count includes the target, so a heavy vehicle with its limit of 1 gives up as soon as a
    // second one joins.
    if (std::ssize(groupRoots) > ByClass(maxPassGroup, 1)) return false;
  }
  SetPassFront(*end.root, end.far);
  return true;
}

bool TrafficOvertake::OncomingSafe(float passTime) {
  // The car will speed up while passing, so at least 80% of the overtaking speed is assumed even
  // when it is slow now.
  const float own = std::max(OwnSpeed(), 0.8f * OvertakeSpeed());
  const float margin = safetyMargin * (1.5f - 0.9f * Aggressiveness());
  auto meets = [&](float distance, float speed) {
    // Both cars eat up the distance: with a margin of 30 m, 20 m/s each and 6 s, anything nearer
    // than 30 + 40 * 6 = 270 m refuses the pass.
    return distance - myFront < margin + (own + speed) * passTime;
  };
  auto obstructs = [&](float near, float far, float speed) {
    return (far > myRear - 8 && near < myFront + 15) ||
           (speed < own - 1 && near > myFront && near - myFront < own * passTime);
  };

  // The registry finds the cars round a bend, which the straight probe misses.
  for (const TrafficCarController* other : registry) {
    if (!passLane || !other || other == car || !other->Live() || !other->currentWaypoint) continue;
    // Either waypoint may lie in the passing lane, so cars just entering or leaving it count too.
    if (other->currentWaypoint->lane != passLane && other->previousWaypoint->lane != passLane) continue;
    if (std::ranges::count(groupRoots, &other->Owner(), &Ref<Object>::Get) > 0) continue;
    Vec3 away = other->Owner().Position() - Owner().Position();
    float ahead = Dot(away, Owner().Forward()), speed = other->Speed() / kKmhPerMps;
    bool oncoming = Dot(other->Owner().Forward(), Owner().Forward()) < 0;
    if (oncoming ? ahead >= myRear - 5 && meets(Length(away), speed) : obstructs(ahead, ahead, speed))
      return false;
  }
  return std::ranges::none_of(Scan(curSideDist * curSide, myRear - 20, myFront + oncomingLookDistance),
                              [&](const Obj& other) {
                                return other.speed < -1 ? meets(other.near, -other.speed)
                                                        : obstructs(other.near, other.far, other.speed);
                              });
}

// BuildPassGroup has to run before PassTime, because it sets the front that PassTime reads. In
// stopped mode the front of the chain found by FindTarget is used instead.
bool TrafficOvertake::CanStart(const Obj& target) {
  if (!stoppedMode && !BuildPassGroup(target)) return false;
  float time = PassTime(target);
  return RoadClearAhead(time * OvertakeSpeed()) && OncomingSafe(time);
}

// A free lane in the same direction is preferred on the passing side, where it also earns the
// speed boost. The other side is tried only when the passing side has no lane at all.
void TrafficOvertake::Decide(const Obj& target) {
  SideLane passing = GetSide(side), other = GetSide(-side);
  if (passing.kind == LaneKind::Oncoming) {
    if (!queued || stoppedMode) TryStart(target, side, passing.dist, passing.a->lane);
  } else if (passing.kind == LaneKind::SameDir) {
    if (LaneChangeSafe(side, passing.dist)) ChangeLane(passing, true);
  } else if (other.kind == LaneKind::SameDir) {
    bool worthwhile = stoppedMode || RightLaneSpeed() - target.speed * kKmhPerMps >= minSpeedDiff;
    if (worthwhile && LaneFlowsFaster(-side, other.dist, target.speed + 2) &&
        LaneChangeSafe(-side, other.dist))
      ChangeLane(other, false);
  }
}

bool TrafficOvertake::TryStart(const Obj& target, int s, float dist, TrafficLane* lane) {
  // OncomingSafe reads these three fields, so they must be set before CanStart. They keep their
  // values even when the start is refused.
  curSide = s;
  curSideDist = dist;
  passLane = lane;
  if (!CanStart(target)) return false;
  holdBrake = false;
  timer = 0;
  // Too close to a stopped target to steer round it, the car first backs up if the space behind is
  // free. backups limits how often, and Back then returns to Waiting for a new decision.
  if (stoppedMode && backups < maxBackups && target.near - myFront < minGapStopped &&
      OwnLaneClear(myRear - 6, myRear - 0.3f)) {
    ++backups;
    state = State::Backing;
    return true;
  }
  // A stopped target is ignored from the start, or the car would keep braking for it. PullOut
  // ignores a moving one only after enough sideways movement.
  car->ignoreRaycastRoot = stoppedMode ? target.root : nullptr;
  car->forcedIndicator = curSide;
  committing = false;
  state = State::PullingOut;
  return true;
}

bool TrafficOvertake::TryMoveLeftForSpeed() {
  if (likesRight || !laneSpeedControl || Time::Now() - lastLaneChange < minLaneTime) return false;
  SideLane lane = GetSide(side);
  // The left lane must flow 3 m/s above the right lane's cap: for a cap of 90 km/h that is 25 + 3
  // = 28 m/s.
  if (lane.kind != LaneKind::SameDir || !LaneFlowsFaster(side, lane.dist, RightLaneCap() / kKmhPerMps + 3) ||
      !LaneChangeSafe(side, lane.dist))
    return false;
  ChangeLane(lane, false);
  return true;
}

void TrafficOvertake::TryKeepRight() {
  if (!likesRight || Time::Now() - lastLaneChange < ByClass(minLaneTime, 2.f)) return;
  // While a boost is held or still fading the car stays in the lane it gained.
  if (car->speedBonus > 0 || boostTimer > 0) return;
  SideLane lane = GetSide(-side);
  if (lane.kind == LaneKind::SameDir && LaneChangeSafe(-side, lane.dist) &&
      LaneFlowsFaster(-side, lane.dist, RightLaneSpeed() / kKmhPerMps - 2))
    ChangeLane(lane, false);
}

}  // namespace korvo
