/*
 * Init puts the camera behind the truck and switches the vehicle camera off; each late frame then
 * eases it towards a point on a circle, and OnDisable switches the vehicle camera on again.
 */
#include "vehicle/camera/CinematicCarCamera.h"

#include "vehicle/camera/VehicleCameraController.h"

namespace korvo {

void CinematicCarCamera::Init(Object& playerTransform) {
  target = playerTransform;
  angle = 0;
  Owner().SetPosition(target->Position() - target->Forward() * distance + kUp * height);
  Owner().LookAt(target->Position() + lookOffset);
  if (vehicleCamera) vehicleCamera->SetEnabled(false);
}

void CinematicCarCamera::OnLateFrame() {
  if (!target) return;
  auto now = static_cast<float>(Time::Now());
  angle += orbitSpeed * Time::Delta();
  Vec3 focus = target->Position() + lookOffset;
  // The focus already includes lookOffset, so the defaults circle 3.2 m above the target's origin,
  // give or take 0.15 m.
  Vec3 wanted = focus + Euler(0, angle, 0) * Vec3(0, height + bobAmount * std::sin(now * bobSpeed), distance);
  Vec3 position = Lerp(Owner().Position(), wanted, FollowShare(positionDamping));
  Quat facing = LookRotation(focus - position) * Euler(0, 0, rollAmount * std::sin(now * rollSpeed));
  Owner().SetPose(position, Slerp(Owner().Rotation(), facing, FollowShare(rotationDamping)));
}

void CinematicCarCamera::OnDisable() {
  if (vehicleCamera) vehicleCamera->SetEnabled(true);
}

}  // namespace korvo
