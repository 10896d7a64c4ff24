/*
 * Tows a semi-trailer by geometry instead of a joint. OnCreate measures kingpin, axle and wheels
 * once in the trailer's space and makes the body kinematic. Each late frame then takes the
 * direction from the last axle position to the hitch, settles the axle on the ground along it,
 * smooths the up vector and derives the pose from hitch and axle. axlePos carries the motion from
 * frame to frame. SettleAxle also fills wheelGround, which MoveWheels reads, so the wheels come
 * last, once the new pose is set.
 */
#include "world/traffic/TrafficTrailerFollower.h"

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"

namespace korvo {
namespace {

constexpr float kTooShort = 0.01f;  ///< m, to give a direction

}  // namespace

bool TrafficTrailerFollower::ReferencesHold() const {
  std::string who = fmt::format("[{}] TrafficTrailerFollower", Owner().name);
  if (!truck || !hitchPoint || !kingpin || !rearAxle) {
    Log::Error("{}: faltam referências (Truck/Hitch/Kingpin/RearAxle).", who);
    return false;
  }
  if (Distance(kingpin->Position(), rearAxle->Position()) < 0.5f) {
    Log::Error("{}: Kingpin e RearAxle precisam ser objetos diferentes e distantes.", who);
    return false;
  }
  if (hitchPoint->IsUnder(Owner())) Log::Warning("{}: Hitch Point deve ser filho do CAMINHÃO.", who);
  return true;
}

void TrafficTrailerFollower::DetachFromPhysics() {
  for (Component* component : Owner().Components())
    if (dynamic_cast<Joint*>(component)) component->Destroy();
  Body& body = Owner().GetOrAdd<Body>();
  body.SetKinematic(true);
  body.useGravity = body.interpolate = false;
  // The trailer may itself hang below the truck, so the truck's list can include the trailer's own
  // colliders; those are left out.
  for (Collider* own : Owner().GetAllInChildren<Collider>(Search::All))
    for (Collider* trucks : truck->Owner().GetAllInChildren<Collider>(Search::All))
      if (!trucks->Owner().IsUnder(Owner())) Physics::IgnoreCollision(*own, *trucks);
}

void TrafficTrailerFollower::OnCreate() {
  if (!truck) truck = Owner().GetInParents<TrafficCarController>();
  if (!ReferencesHold()) return SetEnabled(false);
  kingpinOffset = Owner().ToLocalPoint(kingpin->Position());
  axleOffset = Owner().ToLocalPoint(rearAxle->Position());
  localHitchToAxle = kingpinOffset - axleOffset;
  flatLength = Length(Flat(localHitchToAxle));
  fullLength = Length(localHitchToAxle);
  // A wheel without a model still gets an entry, to keep the indices in step with `wheels`. The
  // positions are later read as trailer space, which holds only for direct children.
  for (const TrailerWheel& wheel : wheels)
    wheelLocal.push_back(wheel.model ? wheel.model->LocalPosition() : Vec3());
  DetachFromPhysics();
}

Vec3 TrafficTrailerFollower::TruckHeading() const { return Normalized(Flat(truck->Owner().Forward())); }

// Pulling from where the axle was last frame is what makes the trailer cut corners. The yaw
// against the truck is capped: with maxAngle 75, a pull at 100 degrees gives the heading turned by
// 75.
Vec3 TrafficTrailerFollower::TrailingDirection(Vec3 hitch) const {
  Vec3 heading = TruckHeading(), pull = Flat(hitch - axlePos);
  if (Length(pull) < kTooShort) return heading;
  float yaw = SignedAngle(heading, pull, kUp);
  return std::abs(yaw) > maxAngle ? AngleAxis(maxAngle * Sign(yaw), kUp) * heading : Normalized(pull);
}

// Aims the line from axle to kingpin along `axleToHitch`. The inverse takes out the slope that
// line has in the model: with the kingpin 0.5 m above the axle and 8 m ahead, the trailer would
// otherwise pitch up by about 3.6 degrees on level road.
Quat TrafficTrailerFollower::RotationFor(Vec3 axleToHitch) const {
  Vec3 up = ProjectOnPlane(smoothedUp, Normalized(axleToHitch));
  return LookRotation(axleToHitch, Length(up) < kTooShort ? kUp : up) *
         Inverse(LookRotation(localHitchToAxle));
}

// Starts above the point, so that ground higher than the wheel is found too. Traffic vehicles are
// passed over, or the trailer would climb onto them.
std::optional<RayHit> TrafficTrailerFollower::GroundAt(Vec3 point) const {
  for (const RayHit& hit : Physics::RaycastAll(point + kUp * rayUp, -kUp, rayUp + rayDown,
                                               {.layers = groundMask, .ignore = &Owner()}))
    if (!hit.collider->Owner().GetInParents<TrafficCarController>()) return hit;
  return {};
}

// Averages how far the axle must rise for the wheels to touch the ground. With centres at 1.0 m
// and radius 0.5, ground at 0.6 and 0.4 gives +0.1 and -0.1, so the axle keeps its height. The
// tilt needs contacts on both sides; otherwise the truck's up serves.
std::optional<TrafficTrailerFollower::Footing> TrafficTrailerFollower::FootingOfWheels(Vec3 hitch,
                                                                                       Vec3 direction) {
  if (Distance(hitch, axlePos) < kTooShort) return {};
  Quat rotation = RotationFor(hitch - axlePos);
  Vec3 contacts[2] = {Vec3(0), Vec3(0)};  // left and right
  float counts[2] = {}, rise = 0;
  for (size_t i = 0; i < wheels.size(); ++i) {
    Vec3 center = axlePos + rotation * (wheelLocal[i] - axleOffset);
    std::optional<RayHit> ground = wheels[i].model ? GroundAt(center) : std::nullopt;
    if (!ground) continue;
    wheelGround[i] = ground->point.y;
    rise += ground->point.y + wheels[i].radius - center.y;
    int side = wheelLocal[i].x < axleOffset.x ? 0 : 1;
    contacts[side] += ground->point;
    ++counts[side];
  }
  if (counts[0] + counts[1] == 0) return {};
  Footing footing{axlePos.y + rise / (counts[0] + counts[1]), truck->Owner().Up()};
  if (counts[0] > 0 && counts[1] > 0) {
    Vec3 up = Normalized(Cross(direction, contacts[1] / counts[1] - contacts[0] / counts[0]));
    footing.up = up * Sign(up.y);
  }
  return footing;
}

std::optional<TrafficTrailerFollower::Footing> TrafficTrailerFollower::FootingOfAxle() const {
  std::optional<RayHit> ground = GroundAt(axlePos);
  if (!ground) return {};
  return Footing{ground->point.y + fallbackAxleHeight, ground->normal};
}

Vec3 TrafficTrailerFollower::SettleAxle(Vec3 hitch, Vec3 direction) {
  Vec3 up = truck->Owner().Up();
  // NaN marks a wheel without ground this frame, so that MoveWheels cannot use an old height.
  wheelGround.assign(wheels.size(), NAN);
  axlePos = Flat(hitch - direction * flatLength) + kUp * axlePos.y;
  // The second pass corrects for the axle having moved in the first.
  int passes = 0;
  for (; alignToGround && truck->detailed && passes < 2; ++passes) {
    std::optional<Footing> footing = FootingOfWheels(hitch, direction);
    if (!footing) footing = FootingOfAxle();
    if (!footing) break;
    up = footing->up;
    // The limit keeps the root below real. With a full length of 10 m, a drop of 6 puts the axle 8
    // m behind the hitch.
    float drop = Clamp(hitch.y - footing->axleHeight, -0.9f * fullLength, 0.9f * fullLength);
    axlePos = Flat(hitch - direction * std::sqrt(fullLength * fullLength - drop * drop)) +
              kUp * footing->axleHeight;
  }
  if (passes == 0) axlePos.y = hitch.y - localHitchToAxle.y;
  return up;
}

void TrafficTrailerFollower::MoveWheels() {
  float rolled = Dot(axlePos - lastAxlePos, Owner().Forward());
  for (size_t i = 0; i < wheels.size(); ++i) {
    const auto& [model, radius] = wheels[i];
    if (!model) continue;
    // Measured from the stored rest position, so the suspension offset does not add up over
    // frames.
    Vec3 rest = Owner().ToWorldPoint(wheelLocal[i]);
    bool sprung = wheelSuspension && !std::isnan(wheelGround[i]);
    model->SetPosition(
        rest + Owner().Up() * (sprung ? Clamp(wheelGround[i] + radius - rest.y, -maxTravel, maxTravel) : 0));
    if (radius > 0) model->Rotate(AngleAxis(rolled / radius * kRadToDeg, kRight));
  }
}

void TrafficTrailerFollower::OnLateFrame() {
  if (!truck || !hitchPoint) return;
  Vec3 hitch = hitchPoint->Position();
  // After each enabling the axle starts straight behind the truck; an old position would swing the
  // trailer round and spin its wheels.
  if (!std::exchange(initialized, true)) {
    lastAxlePos = axlePos = hitch - TruckHeading() * flatLength - kUp * localHitchToAxle.y;
    smoothedUp = truck->Owner().Up();
  }
  Vec3 up = SettleAxle(hitch, TrailingDirection(hitch));
  smoothedUp = Slerp(Quat(), FromToRotation(smoothedUp, up), Clamp01(Time::Delta() * upSmooth)) * smoothedUp;
  if (Distance(hitch, axlePos) < kTooShort) return;
  Quat rotation = RotationFor(hitch - axlePos);
  Owner().SetPose(hitch - rotation * kingpinOffset, rotation);
  // Read back from the pose, so the next frame starts from where the axle really is, exactly one
  // trailer length from the hitch.
  axlePos = Owner().Position() + rotation * axleOffset;
  if (truck->detailed) MoveWheels();
  lastAxlePos = axlePos;
  ShowLamps(lights, *truck, truck->brake > kLampBrakeInput, false);
}

void TrafficTrailerFollower::OnCollisionEnter(const Collision& collision) {
  if (crashTruckOnCollision && truck) truck->OnCollisionEnter(collision);
}

}  // namespace korvo
