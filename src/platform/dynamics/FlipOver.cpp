/*
 * Recover stands the host on the ground beneath it, keeping its heading, and gives everything it
 * tows the same rotation and no velocity.
 */
#include "platform/dynamics/FlipOver.h"

#include "platform/physics/Physics.h"

namespace korvo {
namespace {

constexpr float kRestSpeed = 2;      ///< m/s
constexpr float kDropHeight = 0.3f;  ///< m
constexpr float kProbeLength = 8;    ///< m

}  // namespace

bool FlipOver::Overturned() const {
  if (Length(Host().body->Velocity()) > kRestSpeed) return false;
  for (const Vehicle* vehicle = &Host(); vehicle; vehicle = vehicle->Towed())
    if (Angle(vehicle->Owner().Up(), kUp) > tiltLimit) return true;
  return false;
}

void FlipOver::Recover() {
  if (!Overturned()) return;
  Vec3 center = Owner().ToWorldPoint(Host().body->centerOfMass);
  // Starts 1 m above the centre of mass, so ground that is level with it is still hit.
  auto ground = Physics::Raycast(center + kUp, -kUp, kProbeLength, {.sceneryOnly = true});
  // Standing on a slope steeper than the limit would count as overturned again, so there it is set
  // upright.
  Vec3 up = ground && Angle(ground->normal, kUp) < tiltLimit ? ground->normal : kUp;
  Quat upright = FromToRotation(kUp, up) * LookRotation(Flat(Owner().Forward()));
  Owner().SetPosition((ground ? ground->point : center) + kUp * kDropHeight);
  // The hitches bring the trailers into line behind it.
  for (Vehicle* vehicle = &Host(); vehicle; vehicle = vehicle->Towed()) {
    vehicle->Owner().SetRotation(upright);
    vehicle->body->SetVelocity({});
    vehicle->body->SetAngularVelocity({});
  }
}

}  // namespace korvo
