/*
 * Drives a car along linked waypoints, one physics step at a time. Each step looks ahead, picks a
 * speed, works the pedals and turns them into progress along the segment and an offset beside it;
 * the body is then given the velocities that bring it to that pose. Spawn must set the waypoints
 * first, for without a current one a step does nothing. After a crash the steps only let the wreck
 * slide.
 */
#include "platform/traffic/TrafficCarController.h"

#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/sky/Sky.h"

namespace korvo {
namespace {

constexpr float kReverseSpeed = 3;   ///< m/s
constexpr float kHeadingLead = 3;    ///< m ahead that the car points at
constexpr float kHeadingLag = 1.5f;  ///< m of travel in which it comes round
constexpr float kKnockedAside = 1;   ///< m off its line at which it gives up driving
constexpr float kBlinkRate = 1.4f;   ///< 1/s

Vec3 RightOf(Vec3 heading) { return Normalized(Cross(kUp, heading)); }

}  // namespace

void TrafficCarController::OnCreate() {
  body = Owner().GetOrAdd<Body>();
  body->useGravity = false;
}

// Lanes count their claims, so a car that is switched off must give its own back or the junction
// stays taken.
void TrafficCarController::OnDisable() {
  Claim(entering, nullptr);
  Claim(crossing, nullptr);
}

void TrafficCarController::Spawn(Waypoint& at, float kmh) {
  Owner().SetActive(false);
  previousWaypoint = &at;
  currentWaypoint = at.next;
  routeSeed = Random::Shared().Next();
  laneHeading = Normalized(at.next->position - at.position);
  velocity = kmh / kKmhPerMps;
  direction = 1;
  along = lateral = swerve = hitDistance = closingSpeed = waitedTime = stoppedTime = standingTime = 0;
  holdSpeedUntil = takeoverLeft = backingLeft = 0;
  gaveWayTo = nullptr;
  roadEnd = INFINITY;
  // The first Sense then casts at once instead of using a distance from the car's last life.
  stepsToCast = 0;
  crashed = reachedEnd = stoppedForReason = ignoreInputs = gridlocked = false;
  hitCar = nullptr;
  Owner().SetPose(at.position, LookRotation(laneHeading));
  Owner().SetActive(true);
  body->SetVelocity(laneHeading * velocity);
  onSpawned.Raise(*this);
}

void TrafficCarController::Despawn() {
  Owner().SetActive(false);
  onDespawned.Raise(*this);
}

float TrafficCarController::Reseat(Waypoint& from, Waypoint& to) {
  // The position must be taken before the waypoints change, as PointAhead measures from the old
  // segment. On a segment along +z from (3, 0, 0), a car at (1, 0, 10) gets along 10 and lateral
  // -2.
  Vec3 position = PointAhead(0) + RightOf(laneHeading) * lateral;
  Vec3 heading = Normalized(to.position - from.position);
  previousWaypoint = &from;
  currentWaypoint = &to;
  along = Dot(position - from.position, heading);
  return lateral = Dot(position - from.position, RightOf(heading));
}

void TrafficCarController::Crash() {
  crashed = true;
  crashClock = disableAfterCrash;
}

void TrafficCarController::OnCollisionEnter(const Collision& collision) {
  if (canCrash && Length(collision.relativeVelocity) >= crashImpact) Crash();
}

Waypoint* TrafficCarController::After(const Waypoint& waypoint) const {
  const auto& ways = waypoint.lane->Connections();
  if (waypoint.next || ways.empty()) return waypoint.next;
  // Seeded by car and place, the pick is the same at each call, so the look ahead and Advance
  // agree on the route.
  Random choice(routeSeed + RoundToInt(waypoint.position.x * 31 + waypoint.position.z));
  return &choice.Pick(ways)->waypoints.front();
}

float TrafficCarController::SegmentLength() const {
  return Distance(previousWaypoint->position, currentWaypoint->position);
}

Vec3 TrafficCarController::PointAhead(float distance) const {
  const Waypoint *from = previousWaypoint, *to = currentWaypoint;
  // Measured from the previous waypoint: 5 m ahead with 8 m done of a 10 m segment is 3 m into the
  // next. Past the end of the route the last segment is extended straight.
  for (distance += along;;) {
    float length = Distance(from->position, to->position);
    const Waypoint* next = distance > length ? After(*to) : nullptr;
    if (!next) return from->position + Normalized(to->position - from->position) * distance;
    distance -= length;
    from = std::exchange(to, next);
  }
}

float TrafficCarController::SteepestSwerve() const { return std::min(0.45f * steerMultiplier, 0.65f); }

void TrafficCarController::Advance() {
  Waypoint* next = After(*currentWaypoint);
  reachedEnd = !next;
  if (reachedEnd) return;
  // The length must be read before the waypoints shift; what was driven beyond the segment carries
  // over.
  along -= SegmentLength();
  previousWaypoint = std::exchange(currentWaypoint, next);
  if (!OnJunction() || crossing == next->lane) return;
  // Claimed before `entering` is released, so that the lane's count does not drop in between.
  Claim(crossing, next->lane);
  Claim(entering, nullptr);
}

void TrafficCarController::Travel() {
  velocity += direction * throttle * acceleration * Time::kStep;
  // The brake pulls towards 0 from either direction and cannot reverse the car.
  velocity = std::max(MoveTowards(velocity, 0, brake * kFullBraking * Time::kStep), -kReverseSpeed);
  float travel = velocity * Time::kStep, distance = std::abs(travel);
  // A waypoint with a wait time is not passed here; WaitAtWaypoint advances once the time is up.
  along += travel;
  while (!reachedEnd && along >= SegmentLength() && currentWaypoint->waitTime <= 0) Advance();

  // The junction stays claimed until the tail is out of it.
  pastJunction = OnJunction() ? 0 : pastJunction + travel;
  if (pastJunction > -rear) Claim(crossing, nullptr);

  // Sideways movement is bound to distance, so a standing car cannot slide across. Driving itself
  // with a multiplier of 1, it shifts at most 0.09 m in 0.2 m of travel.
  float shift = !DrivesItself() ? steering * SteepestSwerve() * travel
                                : MoveTowards(lateral, laneOffset, SteepestSwerve() * distance) - lateral;
  lateral += shift;
  Vec3 onLine = PointAhead(0);
  // Guards the division by `travel`, and keeps the heading still while the car stands.
  if (distance > 1e-5f) {
    swerve = Lerp(swerve, shift / travel, distance / kHeadingLag);
    laneHeading =
        Normalized(Lerp(laneHeading, Normalized(PointAhead(kHeadingLead) - onLine), distance / kHeadingLag));
  }
  Vec3 right = RightOf(laneHeading);
  SteerBody(onLine + right * lateral, LookRotation(laneHeading + right * swerve * 0.8f));
}

void TrafficCarController::SteerBody(Vec3 position, Quat rotation) {
  Vec3 error = position - Owner().Position();
  float travel = std::abs(velocity) * Time::kStep;
  // The distance of one step is allowed for, as the body always trails its target a little.
  if (canCrash && Length(error) > travel + kKnockedAside) return Crash();
  // Limited, so that it leans on what is in its way instead of throwing it aside.
  body->SetVelocity(MoveTowards(Vec3(), error / Time::kStep, std::abs(velocity) * 1.2f + 1));
  // A quaternion and its negative are the same rotation; the sign of w picks the shorter way
  // round. For small angles the vector part is half the angle, so each step asks for about half
  // the turn left.
  Quat turn = rotation * Inverse(Owner().Rotation());
  body->SetAngularVelocity(Vec3(turn.x, turn.y, turn.z) * (Sign(turn.w) / Time::kStep));
}

void TrafficCarController::Slide() {
  constexpr float kSpinBraking = 4;  // rad/s^2
  crashClock -= Time::kStep;
  throttle = velocity = 0;
  brake = 1;
  Claim(entering, nullptr);
  Claim(crossing, nullptr);
  // A wreck skids in the plane of the road.
  Vec3 up = LookRotation(laneHeading) * kUp;
  body->SetVelocity(MoveTowards(ProjectOnPlane(body->Velocity(), up), Vec3(), kFullBraking * Time::kStep));
  body->SetAngularVelocity(up * MoveTowards(Dot(body->AngularVelocity(), up), 0, kSpinBraking * Time::kStep));
}

void TrafficCarController::OnStep() {
  if (!currentWaypoint) return;
  if (crashed) return Slide();
  Sense();
  float desired = DesiredSpeed();
  if (DrivesItself()) WorkPedals(desired);
  // Comes after the pedals, because backing away overrides them, and before Travel, which uses
  // them.
  Recover();
  Travel();
}

void TrafficCarController::OnFrame() {
  int side = forcedIndicator != 0 ? forcedIndicator : OnJunction() ? currentWaypoint->lane->turn : turnAhead;
  night = Sky::Instance() && Sky::Instance()->IsNight();
  wantsLeft = side < 0;
  wantsRight = side > 0;
  indicatorTimer = Repeat(indicatorTimer + Time::Delta() * kBlinkRate, 1);
  if (!detailed) return;
  // Angle is distance over radius: 0.3 m on a 0.3 m wheel is one radian, about 57 degrees.
  // Normalizing keeps rounding errors from building up over the frames.
  Quat spin = AngleAxis(velocity * Time::Delta() / wheelRadius * kRadToDeg, kRight);
  for (Object* wheel : wheels) wheel->SetLocalRotation(glm::normalize(wheel->LocalRotation() * spin));
}

}  // namespace korvo
