// The driver of a traffic car: what it sees ahead, when it may cross a junction, and its pedals.
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/traffic/TrafficCarController.h"

namespace korvo {
namespace {

constexpr int kStepsPerCast = 4;
constexpr float kCastRadius = 1, kCastHeight = 1.25f, kCastChord = 10;  ///< m
constexpr float kOwnHeadway = 1.4f;                                     ///< s
constexpr float kEasyBraking = 2.2f;                                    ///< m/s^2
constexpr float kArrivalRadius = 2.5f;                                  ///< m
constexpr float kStanding = 0.3f;                                       ///< m/s
constexpr float kRouteLookAhead = 110;                                  ///< m
/// Through traffic claims a junction from afar and the rest only at the line, which gives it priority.
constexpr float kThroughClaim = 70, kYieldingClaim = 16;  ///< m
constexpr float kInside = 25;   ///< m from a junction's middle within which a road user is in it
constexpr float kAlong = 0.7f;  ///< cosine of the angle within which a road user goes along a lane

/// The speed (km/h) from which easy braking reaches `kmh` within the distance.
float ApproachSpeed(float kmh, float distance) {
  float target = kmh / kKmhPerMps;
  return std::sqrt(target * target + 2 * kEasyBraking * std::max(distance, 0.f)) * kKmhPerMps;
}

}  // namespace

void TrafficCarController::CastAhead() {
  hitDistance = 0;
  hitCar = nullptr;
  hitBody = nullptr;
  QueryFilter filter{.layers = rayMask, .ignore = ignoreRaycastRoot.Get()};
  // The probe follows the line that the car is about to drive, so bends and swerves hide nothing.
  float reach = front + 20 + std::abs(velocity) * 3.2f;
  Vec3 from = Owner().Position() + kUp * kCastHeight, lastOnLine = PointAhead(0);
  for (float start = 0, end = front + 3; start < reach; start = std::exchange(end, end + kCastChord)) {
    Vec3 onLine = PointAhead(end), right = Normalized(Cross(kUp, onLine - lastOnLine));
    Vec3 to = onLine + right * MoveTowards(lateral, laneOffset, SteepestSwerve() * end) + kUp * kCastHeight;
    auto hit = Physics::SphereCast(from, kCastRadius, to - from, Distance(from, to), filter);
    from = to;
    lastOnLine = onLine;
    if (!hit) continue;
    auto* car = hit->collider->Owner().GetInParents<TrafficCarController>();
    // Where two lanes merge, the car whose nose is in front goes first.
    bool behind = car && Dot(car->laneHeading, laneHeading) > 0.7f &&
                  Dot(car->Owner().Position() - Owner().Position(), laneHeading) + car->front < front;
    if (car == this || behind) continue;
    hitDistance = std::max(start + hit->distance + kCastRadius - front, 0.01f);
    hitCar = car;
    hitBody = car ? &car->Rigid() : hit->collider->AttachedBody();
    return;
  }
}

void TrafficCarController::Sense() {
  if (--stepsToCast <= 0) {
    stepsToCast = kStepsPerCast;
    CastAhead();
  } else if (hitDistance > 0) {
    float theirs = hitBody ? Dot(hitBody->Velocity(), laneHeading) : 0;
    hitDistance = std::max(hitDistance + (theirs - velocity) * Time::kStep, 0.01f);
  }
  if (hitDistance > 0 && lastHitDistance > 0)
    closingSpeed += (Clamp((lastHitDistance - hitDistance) / Time::kStep, -30, 30) - closingSpeed) * 0.15f;
  else
    closingSpeed -= closingSpeed * 0.1f;
  lastHitDistance = hitDistance;
}

void TrafficCarController::Claim(Ref<TrafficLane>& slot, TrafficLane* way) {
  if (slot) --slot->claims;
  slot = way;
  if (slot) ++slot->claims;
}

bool TrafficCarController::OthersApproach(const TrafficLane& way, float distance) const {
  constexpr float kNear = 80, kWatched = 300;  // m
  if (yieldMask == 0) return false;
  // From a standstill at the line, until its tail is out of the junction.
  float speed = std::max(way.speed, 5.f) / kKmhPerMps;
  float clearing = (std::max(distance, 0.f) + way.length + front - rear) / speed + speed / (2 * acceleration);
  Vec3 center = way.bounds.Center();
  return std::ranges::any_of(
      Physics::OverlapSphere(center, kWatched, {.layers = yieldMask}), [&](Collider* other) {
        const Body* mover = other->AttachedBody();
        if (!mover || Length(mover->Velocity()) < 1) return false;
        Vec3 toCenter = center - mover->Owner().Position();
        float away = Length(toCenter), closing = Dot(mover->Velocity(), toCenter) / std::max(away, 0.1f);
        bool following = Dot(mover->Owner().Forward(), laneHeading) > kAlong;
        // A fast one from farther off would be there before a slow car is through.
        return !following &&
               (away < kInside || (closing > 0 && (away < kNear || away - kInside < closing * clearing)));
      });
}

bool TrafficCarController::OthersCross(const TrafficLane& way) const {
  if (yieldMask == 0) return false;
  return std::ranges::any_of(Physics::OverlapSphere(way.bounds.Center(), kInside, {.layers = yieldMask}),
                             [&](Collider* other) {
                               const Body* mover = other->AttachedBody();
                               return mover && Length(mover->Velocity()) >= 1 &&
                                      std::abs(Dot(mover->Owner().Forward(), laneHeading)) <= kAlong;
                             });
}

bool TrafficCarController::MayEnter(TrafficLane& way, float distance) {
  if (entering == &way && distance < 0) return true;
  // A claim held from the back of a queue would lock the junction.
  bool queued = hitDistance > 0 && hitDistance < distance + 2 &&
                (hitCar ? !hitCar->entering && !hitCar->crossing : std::abs(velocity) < kStanding);
  if (queued && velocity * velocity < 2 * kEasyBraking * distance) Claim(entering, nullptr);
  if (entering != &way) {
    if (queued || distance > (way.yields ? kYieldingClaim : kThroughClaim) || !way.AskWay(standingTime))
      return false;
    if (way.yields && OthersApproach(way, distance)) return false;
    Claim(entering, &way);
  }
  // Priority is no reason to drive into a vehicle that is already across the junction, one that pulled out
  // of a side road or a yard, say: while the car can still stop at the line, it lets it through first.
  return velocity * velocity > 2 * kFullBraking * distance || !OthersCross(way);
}

float TrafficCarController::RouteLimit() {
  float distance = SegmentLength() - along;
  turnAhead = 0;
  roadEnd = INFINITY;
  for (const Waypoint* at = currentWaypoint; distance < kRouteLookAhead;) {
    if (at->waitTime > 0) return ApproachSpeed(0, distance - kArrivalRadius / 2);
    const Waypoint* next = After(*at);
    // It stops at the end of its road, where the spawner takes it away once nobody looks.
    if (!next) return ApproachSpeed(0, (roadEnd = distance) - kArrivalRadius / 2);
    if (TrafficLane& way = *next->lane; way.junction && &way != at->lane) {
      float toLine = distance - front;
      if (toLine < 40) turnAhead = way.turn;
      if (MayEnter(way, toLine)) return ApproachSpeed(way.speed, distance);
      stoppedForReason |= toLine < kThroughClaim && (way.yields || hitDistance == 0 || toLine < hitDistance);
      return std::min(ApproachSpeed(0, toLine - 1), ApproachSpeed(way.speed, distance));
    }
    distance += Distance(at->position, next->position);
    at = next;
  }
  return INFINITY;
}

void TrafficCarController::WaitAtWaypoint() {
  if (currentWaypoint->waitTime <= 0 || SegmentLength() - along > kArrivalRadius) {
    waitedTime = 0;
    return;
  }
  waitedTime += Time::kStep;
  if (waitedTime >= currentWaypoint->waitTime) Advance();
}

void TrafficCarController::HoldSpeed(float seconds) {
  if (Time::Now() > holdSpeedUntil) holdSpeedValue = std::max(Speed(), 10.f);
  holdSpeedUntil = Time::Now() + seconds;
}

float TrafficCarController::DesiredSpeed() {
  WaitAtWaypoint();
  bool told = stopNow || waitedTime > 0 || reachedEnd;
  stoppedForReason =
      told || (hitCar && hitCar->stoppedForReason && Dot(hitCar->laneHeading, laneHeading) > 0);
  float desired = told ? 0 : OnJunction() ? currentWaypoint->lane->speed : maxSpeed;
  if (desired > 0 && speedOverride >= 0 && !OnJunction()) desired = speedOverride;
  baseDesiredSpeed = desired;
  if (desired > 0) desired = std::max(desired + speedBonus, 0.f);
  if (Time::Now() < holdSpeedUntil) desired = std::min(desired, holdSpeedValue);
  return std::min(desired, RouteLimit());
}

float TrafficCarController::FollowGap(float& desired) const {
  float own = std::abs(velocity);
  desired = followMinGap + own * (followHeadway >= 0 ? followHeadway : kOwnHeadway);
  float leader = hitCar ? Dot(hitCar->Rigid().Velocity(), Owner().Forward()) : own - closingSpeed;
  float closing = std::max(own - leader, 0.f);
  return hitDistance - closing * closing / (2 * std::max(followDecel, 0.5f));
}

void TrafficCarController::WorkPedals(float desired) {
  constexpr float kFullLock = 35, kWalkingPace = 10;  // degrees, km/h
  float excess = Speed() - desired;
  throttle = Clamp01(-excess * 0.125f);
  brake = excess <= 0 && desired > 0 ? 0 : speedBonus > 0 && desired > 0 ? Clamp01(excess / 20) : 1;
  Vec3 aim = Flat(PointAhead(6) - PointAhead(0));
  steering = Clamp(SignedAngle(Flat(laneHeading), aim, kUp) / kFullLock * steerMultiplier, -1, 1);
  if (!Overtaking() && Speed() > kWalkingPace) {
    throttle = Clamp01(throttle - std::abs(steering) / 5);
    brake = Clamp01(brake + std::abs(steering) / 5);
  }
  if (hitDistance > 0) {
    float wanted = 0, gap = FollowGap(wanted);
    throttle = Clamp01(throttle - (1 - InverseLerp(0.4f * wanted, wanted, gap)));
    brake = std::max(brake, 1 - InverseLerp(0.15f * wanted, 0.8f * wanted, gap));
  }
  if (holdBrake) {
    throttle = 0;
    brake = 1;
  }
}

bool TrafficCarController::RoomBehind() const {
  constexpr float kBackingRoom = 4;  // m clear behind the tail
  Vec3 tail = Owner().Position() + Owner().Forward() * rear + kUp * kCastHeight;
  return !Physics::SphereCast(tail, kCastRadius, -Owner().Forward(), kBackingRoom + kCastRadius,
                              {.layers = rayMask, .ignore = &Owner()});
}

void TrafficCarController::Recover() {
  constexpr int kLongestRing = 12;
  constexpr float kTakeoverLength = 5;  // s
  bool standing = std::abs(velocity) < kStanding;
  standingTime = standing ? standingTime + Time::kStep : 0;
  stoppedTime = standing && !stoppedForReason ? stoppedTime + Time::kStep : 0;
  bool stuck = stoppedTime >= kTakeoverTime || standingTime >= 2 * kTakeoverTime;
  // Known a little before it is stuck, so that every car of a ring has looked when the first decides.
  roomBehind = (stoppedTime >= kTakeoverTime / 2 || standingTime >= kTakeoverTime) && RoomBehind();
  if (takeoverLeft > 0 && (takeoverLeft -= Time::kStep) <= 0) ignoreInputs = false;
  gridlocked = false;
  if (backingLeft > 0) return BackOff();
  // It backs away from a vehicle of no traffic once, for as long as that one stays in its way.
  if (gaveWayTo && hitBody != gaveWayTo) gaveWayTo = nullptr;
  if (!stuck || ignoreInputs) return;
  Claim(crossing, nullptr);
  // Cars that wait for each other in a ring would wait for ever. Of those with room behind them, the one
  // drawn first backs out of the way; the rest wait on it.
  const TrafficCarController* blocker = hitCar;
  bool backs = roomBehind, anyRoom = roomBehind;
  for (int i = 0; i < kLongestRing && blocker && blocker != this; ++i, blocker = blocker->hitCar) {
    backs &= blocker->backingLeft <= 0 && (!blocker->roomBehind || blocker->routeSeed > routeSeed);
    anyRoom |= blocker->roomBehind || blocker->backingLeft > 0;
  }
  // With queues behind every one of them, the spawner clears the ring away once nobody looks.
  gridlocked = blocker == this && !anyRoom;
  if (blocker == this && backs) return Retreat();
  // A vehicle of no traffic that stands in its way in a junction, a player's truck say, may well wait for
  // this car in turn, and never backs away by itself: the car backs out of its way, once.
  if (!hitCar && hitBody && hitBody != gaveWayTo && OnJunction() && roomBehind) {
    gaveWayTo = hitBody;
    return Retreat();
  }
  // Stranded in mid-manoeuvre or held back for nothing, it calls the manoeuvre off and drives by itself.
  if (laneOffset != 0 || (holdBrake && hitDistance == 0)) {
    ignoreInputs = true;
    takeoverLeft = kTakeoverLength;
  }
}

void TrafficCarController::Retreat() {
  constexpr float kBackingDistance = 6;  // m
  Claim(entering, nullptr);
  backingLeft = kBackingDistance;
  takeoverLeft = 0;
  ignoreInputs = true;
  BackOff();
}

void TrafficCarController::BackOff() {
  constexpr float kBackingThrottle = 0.5f;
  backingLeft -= std::max(-velocity, 0.f) * Time::kStep;
  standingTime = stoppedTime = 0;
  if (backingLeft > 0 && RoomBehind()) {
    direction = -1;
    throttle = kBackingThrottle;
    brake = steering = 0;
    return;
  }
  backingLeft = 0;
  direction = 1;
  throttle = 0;
  brake = 1;
  ignoreInputs = false;
}

}  // namespace korvo
