// What a traffic car knows of the lanes: who is in them, which lie beside it, and how fast they may be
// driven.
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/DebugDraw.h"
#include "world/traffic/TrafficOvertake.h"

namespace korvo {
namespace {

constexpr float kShortestSegment = 0.1f;  ///< m
constexpr int kLongestWalk = 64;          ///< waypoints
constexpr size_t kMostColliders = 256;
const Color kClearBox = Color::Hex(0x40E070), kTakenBox = Color::Hex(0xFF5030);

std::vector<Collider*> CollidersIn(Vec3 center, Vec3 halfSize, Quat rotation, QueryFilter filter) {
  std::vector<Collider*> colliders = Physics::OverlapBox(center, halfSize, rotation, filter);
  // The minimum makes resize cut the list and never pad it with null pointers.
  colliders.resize(std::min(colliders.size(), kMostColliders));
  return colliders;
}

}  // namespace

// Sets the axes for all lane measurements: laneOrigin is level with the car along the lane but on
// its centre line. With a lane along z at x = 0, a car at x = 1.5, z = 20 gets its origin at x =
// 0, z = 20. A failure leaves the previous frame in place.
bool TrafficOvertake::LaneFrame() {
  if (!car->previousWaypoint) return false;
  Vec3 start = car->previousWaypoint->position, segment = Flat(car->currentWaypoint->position - start);
  if (Length(segment) < kShortestSegment) return false;
  laneFwd = Normalized(segment);
  laneRight = Cross(kUp, laneFwd);
  Vec3 position = Owner().Position();
  laneOrigin = position - laneRight * Dot(position - start, laneRight);
  return true;
}

void TrafficOvertake::Note(const Collider& collider, Obj found) {
  Bounds bounds = collider.WorldBounds();
  // Projecting the box size on the absolute direction gives its full reach along the lane: a box
  // of 2 by 4 m seen diagonally reaches (2 + 4) * 0.707 / 2 = 2.12 m each way from its centre.
  float center = Dot(bounds.Center() - laneOrigin, laneFwd), half = Dot(bounds.Size(), glm::abs(laneFwd)) / 2;
  found.near = center - half;
  found.far = center + half;
  // Colliders of one root are merged into a single span, so a vehicle of several parts is one
  // entry. Its speed stays that of the first collider noted.
  auto known = std::ranges::find(results, found.root, &Obj::root);
  if (known == results.end()) return results.push_back(found);
  known->near = std::min(known->near, found.near);
  known->far = std::max(known->far, found.far);
}

// Collects what lies between two distances along the lane, at a sideways shift that is positive to
// the right. The returned list is the shared results, which the next Scan overwrites, so copy what
// must outlast it.
const std::vector<TrafficOvertake::Obj>& TrafficOvertake::Scan(float lateral, float from, float to,
                                                               float width) {
  results.clear();
  if (to <= from) return results;
  Vec3 forward = Owner().Forward();
  // The car's own pitch tilts the box so that it follows a slope: on a 10% grade its centre lies
  // about 10 m higher when 100 m ahead.
  Vec3 direction = Normalized(laneFwd + kUp * (forward.y / std::max(Length(Flat(forward)), 0.1f)));
  Vec3 foot = laneOrigin + laneRight * lateral + direction * ((from + to) / 2);
  Vec3 half{(width > 0 ? width : laneCheckWidth) / 2, 2.5f, (to - from) / 2};
  Quat rotation = LookRotation(direction);

  for (Collider* collider :
       CollidersIn(foot + kUp * 1.2f, half, rotation, {.layers = vehicleMask, .ignore = &Owner()})) {
    auto* vehicle = collider->Owner().GetInParents<TrafficCarController>();
    if (!collider->AttachedBody()) continue;
    // Parts with bodies of their own are credited to the traffic car's main body, which gives them
    // one root and one speed.
    const Body& body = vehicle ? vehicle->Rigid() : *collider->AttachedBody();
    Note(*collider, {.root = &body.Owner(), .vehicle = vehicle, .speed = Dot(body.Velocity(), laneFwd)});
  }
  if (debug) DebugDraw::Box(foot + kUp * 1.2f, half, rotation, results.empty() ? kClearBox : kTakenBox);
  if (obstacleMask == 0) return results;
  // The box now spans 0.4 to 2.4 m above its foot, which keeps low surfaces from counting as
  // obstacles.
  half.y = 1;
  for (Collider* collider : CollidersIn(foot + kUp * 1.4f, half, rotation, {.layers = obstacleMask})) {
    const Body* body = collider->AttachedBody();
    Object* root = body ? &body->Owner() : &collider->Owner();
    // Fixed and kinematic things count here; traffic cars were already noted by the first query.
    if ((!body || body->Kinematic()) && !root->GetInParents<TrafficCarController>())
      Note(*collider, {.root = root});
  }
  return results;
}

// Looks for the lane segment nearest to a point one lane width aside and 3 m ahead, within 0.6 of
// a lane width. At 3.5 m that is 2.1 m, which leaves the car's own line out of reach.
TrafficOvertake::SideLane TrafficOvertake::ProbeSide(int s) const {
  constexpr float kLevel = 4;  // m
  const Vec3 probe = laneOrigin + laneRight * (s * laneWidth) + laneFwd * 3.f;
  SideLane found{.dist = laneWidth};
  float best = 0.6f * laneWidth;
  for (TrafficLane* lane : TrafficLane::All()) {
    if (lane == car->currentWaypoint->lane) continue;
    // The last segment may reach into the next lane, outside these bounds.
    Bounds reach = lane->bounds;
    if (const Waypoint* beyond = lane->waypoints.back().next) reach.Include(beyond->position);
    // Clamping the probe to the bounds gives their nearest point, so distant lanes are dropped
    // without walking their waypoints. As best shrinks, more lanes drop out.
    if (Length(Flat(glm::clamp(probe, reach.min, reach.max) - probe)) >= best) continue;
    for (Waypoint& waypoint : lane->waypoints) {
      if (!waypoint.active || !waypoint.next) continue;
      Vec3 a = waypoint.position, b = waypoint.next->position;
      if (std::abs(a.y - probe.y) > kLevel && std::abs(b.y - probe.y) > kLevel) continue;
      float length = Length(Flat(b - a));
      if (length < kShortestSegment) continue;
      Vec3 direction = Flat(b - a) / length;
      float along = Dot(probe - a, direction), facing = Dot(direction, laneFwd);
      // The segment must run within about 37 degrees of this lane, either way, since cos 37° is
      // about 0.8. One metre of slack at both ends bridges the joints between segments.
      if (along < -1 || along > length + 1 || std::abs(facing) <= 0.8f) continue;
      Vec3 closest = a + direction * Clamp(along, 0, length);
      if (Length(Flat(closest - probe)) >= best) continue;
      best = Length(Flat(closest - probe));
      found = {facing > 0 ? LaneKind::SameDir : LaneKind::Oncoming,
               std::abs(Dot(closest - laneOrigin, laneRight)), &waypoint, waypoint.next};
    }
  }
  return found;
}

void TrafficOvertake::ShowSideLanes() const {
  const Color kSameWay = Color::Hex(0x40A0FF), kOncoming = Color::Hex(0xFFC020);
  for (auto [side, sign] : {std::pair(leftLane, -1.f), {rightLane, 1.f}}) {
    if (side.kind == LaneKind::None || !side.a || !side.b) continue;
    Color color = side.kind == LaneKind::SameDir ? kSameWay : kOncoming;
    Vec3 lift = kUp * 0.3f;
    DebugDraw::Line(side.a->position + lift, side.b->position + lift, color, 0);
    DebugDraw::Line(laneOrigin + lift, laneOrigin + laneRight * (sign * side.dist) + lift, color, 0);
  }
}

// Both sides are probed together and kept until the current waypoint changes. Clearing sideCacheWp
// forces a new probe.
TrafficOvertake::SideLane TrafficOvertake::GetSide(int s) {
  if (std::exchange(sideCacheWp, car->currentWaypoint) != car->currentWaypoint) {
    leftLane = ProbeSide(-1);
    rightLane = ProbeSide(1);
  }
  return s < 0 ? leftLane : rightLane;
}

bool TrafficOvertake::OwnLaneClear(float from, float to, float width) {
  return Scan(0, from, to, width).empty();
}

bool TrafficOvertake::RoomBeside() {
  return OwnLaneClear(myRear - returnRearGap, myFront + 3, returnCheckWidth) && RoomToBrake(myFront + 3);
}

// A full check is meant for starting the return, the lesser one for carrying on with it. At 20 m/s
// and a returnTimeGap of 0.5 s, the space wanted behind returnRearGap falls from 10 m to 5 m, so a
// small change does not break off the move.
bool TrafficOvertake::ReturnClear(bool full) {
  const float speed = OwnSpeed(), front = myFront + (full ? returnGap : 2);
  if (!OwnLaneClear(myRear - (returnRearGap + speed * returnTimeGap * (full ? 1 : 0.5f)), front,
                    returnCheckWidth))
    return false;
  return !full || RoomToBrake(front);
}

// Looks ahead as far as a full stop would take: 20 m/s at a deceleration of 5 gives 400 / 10 = 40
// m. A vehicle doing 10 m/s then needs just 100 / 10 = 10 m, as only the difference must be braked
// away.
bool TrafficOvertake::RoomToBrake(float front) {
  const float speed = OwnSpeed(), decel = ByClass(brakeDecel, heavyBrakeDecel);
  return std::ranges::none_of(Scan(0, front, front + speed * speed / (2 * decel)), [&](const Obj& other) {
    float closing = std::max(speed - other.speed, 0.f);
    return other.near - front < closing * closing / (2 * decel);
  });
}

// Refuses anything beside the car, then asks for a gap that grows with the closing speed. A car
// behind that is 5 m/s faster must be 6 + 15 = 21 m away; one ahead that is 5 m/s slower, 8 + 10 =
// 18 m.
bool TrafficOvertake::LaneChangeSafe(int s, float dist) {
  if (car->OnJunction()) return false;
  return std::ranges::none_of(Scan(s * dist, myRear - 50, myFront + 35), [this](const Obj& other) {
    if (other.far > myRear - 4 && other.near < myFront + 6) return true;
    if (other.near < myFront) return myRear - other.far < 6 + 3 * std::max(other.speed - OwnSpeed(), 0.f);
    return other.near - myFront < 8 + 2 * std::max(OwnSpeed() - other.speed, 0.f);
  });
}

bool TrafficOvertake::LaneFlowsFaster(int s, float dist, float minSpeed) {
  return std::ranges::none_of(Scan(s * dist, myFront, myFront + keepRightLookAhead),
                              [=](const Obj& other) { return other.speed < minSpeed; });
}

// Follows the waypoints for the given distance and refuses at a lane end, a waiting point or a
// bend sharper than maxCurveAngle. The way to the current waypoint is taken off first, so a short
// distance may need no walk.
bool TrafficOvertake::RoadClearAhead(float distance) const {
  const Waypoint* at = car->currentWaypoint;
  if (!at || car->OnJunction() || at->waitTime > 0) return false;
  Vec3 heading = laneFwd;
  distance -= Distance(Owner().Position(), at->position);
  for (int i = 0; i < kLongestWalk && distance > 0; ++i, at = at->next) {
    if (!at->next) return false;
    Vec3 segment = Flat(at->next->position - at->position);
    if (Length(segment) < kShortestSegment) continue;
    if (Angle(heading, segment) > maxCurveAngle || at->next->waitTime > 0) return false;
    heading = segment;
    distance -= Length(segment);
  }
  return true;
}

void TrafficOvertake::ChangeLane(const SideLane& lane, bool boost) {
  if (!lane.a || !lane.b) return;
  // Reseat puts the car on the new lane's waypoints, and the offset it returns keeps the car where
  // it is. SettleInLane then brings that offset to zero.
  car->laneOffset = offset = car->Reseat(*lane.a, *lane.b);
  car->forcedIndicator = offset >= 0 ? -1 : 1;
  car->ignoreRaycastRoot = stoppedMode ? targetRoot : nullptr;
  if (boost) {
    car->speedBonus = Bonus();
    boostTimer = boostHoldTime;
  }
  holdBrake = false;
  // The neighbours of the new lane differ, so the cached sides are dropped.
  sideCacheWp = nullptr;
  lastLaneChange = Time::Now();
  timer = 0;
  state = State::LaneChanging;
}

// Judges the car's lane by its neighbours: a lane in the same direction opposite the passing side
// means it is in the faster one. A result of -1 means no override.
float TrafficOvertake::ComputeSpeedOverride() {
  if (!laneSpeedControl || car->OnJunction()) return -1;
  auto orMaximum = [this](float cap) { return cap > 0 ? cap : car->maxSpeed; };
  float cap = ByClass(orMaximum(singleLaneMaxSpeed), heavySingleSpeed) + speedJitter;
  if (GetSide(-side).kind == LaneKind::SameDir)
    cap = ByClass(orMaximum(leftLaneMaxSpeed), heavyLeftSpeed) + speedJitter;
  else if (GetSide(side).kind == LaneKind::SameDir)
    cap = RightLaneCap() + std::min(speedJitter, 0.f);
  float slowest = ByClass(minCruiseSpeed, heavyMinCruise);
  RoadLimits limits = CurveSpeedLimit();
  // The lane cap and the curve limit stay at or above the cruising minimum, but the stop limit may
  // go below it, or the car could not halt.
  return std::min({Clamp(cap, slowest, car->maxSpeed), std::max(limits.curve, slowest), limits.stop});
}

TrafficOvertake::RoadLimits TrafficOvertake::CurveSpeedLimit() const {
  const Waypoint* at = car->currentWaypoint;
  float distance = Distance(Owner().Position(), at->position), lastLength = std::max(distance, 1.f);
  auto slowingTo = [&](float mps) {
    // The speed from which mps can still be reached by braking: to stop within 40 m at a
    // deceleration of 5, sqrt(2 * 5 * 40) = 20 m/s, or 72 km/h.
    return std::sqrt(mps * mps + 2 * ByClass(brakeDecel, heavyBrakeDecel) * distance) * kKmhPerMps;
  };
  RoadLimits limits;
  Vec3 heading = laneFwd;
  for (int i = 0; i < kLongestWalk && distance < curveLookAhead; ++i, at = at->next) {
    if (at->waitTime > 0 || !at->next) {
      limits.stop = slowingTo(at->waitTime > 0 ? 0 : laneEndSpeed / kKmhPerMps);
      break;
    }
    Vec3 segment = Flat(at->next->position - at->position);
    float length = Length(segment);
    if (length < kShortestSegment) continue;
    if (float turn = Angle(heading, segment) * kDegToRad; turn > 0.02f) {
      // Arc length over angle gives the radius: two segments of 20 m meeting at 0.2 rad make 20 /
      // 0.2 = 100 m. With a lateral acceleration of 4 that allows sqrt(400) = 20 m/s.
      float radius = (lastLength + length) / 2 / turn;
      limits.curve =
          std::min(limits.curve, slowingTo(std::sqrt(ByClass(lateralAccel, heavyLateralAccel) * radius)));
    }
    heading = segment;
    lastLength = length;
    distance += length;
  }
  return limits;
}

}  // namespace korvo
