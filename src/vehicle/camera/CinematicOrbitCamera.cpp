/*
 * Frames a target from a swaying orbit. Each late frame finds the target, turns a drag into yaw
 * and pitch offsets, springs those back and then places the rig, in that order. Enabling it
 * switches the vehicle camera off and disabling it switches that on again, so the two do not fight
 * over one rig. A handoff replaces the frame work with a routine that ends by disabling the
 * component.
 */
#include "vehicle/camera/CinematicOrbitCamera.h"

#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "vehicle/camera/OrbitTouchArea.h"
#include "vehicle/camera/VehicleCameraController.h"

namespace korvo {

void CinematicOrbitCamera::OnCreate() {
  cam = Owner().GetInChildren<Camera>();
  if (!vehicleCamera) vehicleCamera = Get<VehicleCameraController>();
  swaySeed = Random::Shared().Range(0.f, 100.f);
}

void CinematicOrbitCamera::OnEnable() {
  // First, because the mode that it leaves may put back a lens of its own.
  if (vehicleCamera) vehicleCamera->SetEnabled(false);
  SetLens(focalLength, nearClip);
  // Forgotten so that SetTarget does not take the same truck for an unchanged one and skip the
  // reset and the snap.
  target = nullptr;
  nextSearchTime = 0;
  ResolveTarget();
}

void CinematicOrbitCamera::OnDisable() {
  handingOff.Stop();
  if (vehicleCamera) vehicleCamera->SetEnabled(true);
}

void CinematicOrbitCamera::SetLens(float focal, float near) {
  if (!cam) return;
  cam->SetFocalLength(focal);
  cam->nearPlane = near;
}

// A manual target wins, then the vehicle camera's, and both are read again each frame so that a
// change is followed. The search by tag runs only while there is no target.
void CinematicOrbitCamera::ResolveTarget() {
  if (manualTarget) return SetTarget(manualTarget);
  if (!autoFindTarget) return;
  if (vehicleCamera && vehicleCamera->target) return SetTarget(vehicleCamera->target);
  if (target || Time::RealNow() < nextSearchTime) return;
  nextSearchTime = Time::RealNow() + std::max(searchInterval, 0.05f);
  if (Object* truck = Object::FindByTag(playerTag)) OnTruckSpawn(*truck);
}

void CinematicOrbitCamera::OnTruckSpawn(Object& truck) {
  Object* pivot = truck.Find(pivotPath);
  SetTarget(pivot ? pivot : &truck);
}

void CinematicOrbitCamera::SetTarget(Object* t) {
  if (!t || t == target) return;
  target = t;
  offset = velocity = {};
  // With a startYaw of 180, a truck heading 30 gives 210, which puts the camera ahead of it,
  // looking back.
  baseYaw = t->EulerAngles().y + startYaw;
  snapNextFrame = true;
  if (vehicleCamera) vehicleCamera->SetEnabled(false);
}

void CinematicOrbitCamera::OnLateFrame() {
  if (handingOff.Running()) return;
  ResolveTarget();
  float dt = Time::Delta();
  // ReadInput divides by dt, so a frame in which no time passes is skipped.
  if (!target || dt <= 0) return;
  ReadInput(dt);
  UpdateSpring(dt);
  // Must come before ApplyPose, which clears snapNextFrame.
  baseYaw = LerpAngle(baseYaw, target->EulerAngles().y + startYaw,
                      snapNextFrame || yawFollowDamping <= 0 ? 1 : FollowShare(yawFollowDamping));
  ApplyPose();
}

bool CinematicOrbitCamera::IsPointerOverUI() {
  return ui::PointerOverScreen(Input::Touches().empty() ? ui::kMouse : Input::Touches().front().id);
}

// An empty result means no drag, while a resting finger gives a zero one and so still holds the
// view.
std::optional<Vec2> CinematicOrbitCamera::Drag() const {
  if (touchArea ? !touchArea->pressing : IsPointerOverUI()) return {};
  if (kMouseLook && Input::MouseHeld()) return MouseAxes() * mouseMultiplier;
  if (Input::Touches().empty()) return {};
  const Touch& finger = Input::Touches().front();
  if (finger.phase != Touch::Phase::Moved && finger.phase != Touch::Phase::Still) return {};
  // On a screen 2160 pixels high, a swipe of 100 pixels counts as 50.
  float screenScale = normalizeByScreenHeight ? 1080 / std::max<float>(Graphics::ScreenSize().y, 1) : 1;
  return finger.delta * screenScale;
}

void CinematicOrbitCamera::ReadInput(float dt) {
  std::optional<Vec2> drag = Drag();
  if (drag) {
    Vec2 turn = *drag * Vec2(sensitivityX, invertY ? sensitivityY : -sensitivityY);
    offset += turn;
    velocity = Lerp(velocity, turn / dt, dt * 14);
    ClampOffsets();
  } else if (dragging) {
    // Reached only in the first frame after a drag, since dragging still tells of the last one;
    // inertia thus cuts the speed once, say from 40 to 34 degrees/s.
    releaseTime = Time::Now();
    velocity *= inertia;
  }
  dragging = drag.has_value();
}

void CinematicOrbitCamera::UpdateSpring(float dt) {
  // A weak spring while dragging, none during returnDelay so that the view coasts, then the full
  // one.
  float share = dragging ? dragSpringFactor : Time::Now() - releaseTime < returnDelay ? 0 : 1;
  // A frame of 0.033 s runs as 3 steps of 0.011 s, to keep the spring stable when frames are slow.
  int steps = std::clamp(static_cast<int>(std::ceil(dt / 0.0111f)), 1, 5);
  float h = dt / steps;
  for (int step = 0; step < steps; ++step) {
    if (!dragging) offset += h * velocity;
    velocity -= h * (springStiffness * share * offset + springDamping * velocity);
  }
  ClampOffsets();
}

void CinematicOrbitCamera::ClampOffsets() {
  Vec2 held = glm::clamp(offset, Vec2(-maxYaw, minPitch), Vec2(maxYaw, maxPitch));
  // Only speed that pushes further out is dropped: at 58 of 55 degrees, +20 becomes 0 but -20
  // stays and brings the view back.
  for (int i : {0, 1})
    if ((offset[i] - held[i]) * velocity[i] > 0) velocity[i] = 0;
  offset = held;
}

void CinematicOrbitCamera::ApplyPose() {
  float phase = static_cast<float>(Time::Now()) + swaySeed;
  // Kept before smoothing, because Glide starts from it.
  current = {.pivot = target->Position() + lookOffset + kUp * (bobAmount * std::sin(phase * bobSpeed)),
             .yaw = baseYaw + offset.x + swayYawAmount * std::sin(phase * swaySpeed),
             .pitch = basePitch + offset.y + swayPitchAmount * std::sin(phase * swaySpeed * 0.73f + 1.3f),
             .distance = distance};
  Quat rotation = Euler(current.pitch, current.yaw, 0);
  Vec3 position = current.pivot - rotation * kForward * distance;
  if (std::exchange(snapNextFrame, false)) return Owner().SetPose(position, rotation);
  Owner().SetPose(Lerp(Owner().Position(), position, FollowShare(positionDamping)),
                  Slerp(Owner().Rotation(), rotation, FollowShare(rotationDamping)));
}

void CinematicOrbitCamera::HandoffToGameplay() {
  if (!Live() || handingOff.Running()) return;
  if (!target || !vehicleCamera || handoffDuration <= 0) return FinishHandoff();
  handingOff = Start(Glide());
}

Routine CinematicOrbitCamera::Glide() {
  const Framing from = current;
  const float focal = cam ? cam->FocalLength() : focalLength, near = cam ? cam->nearPlane : nearClip;
  for (float elapsed = 0; elapsed < handoffDuration;) {
    elapsed += Time::Delta();
    float eased = Smooth(elapsed / handoffDuration);
    Framing to = GetGameplayPose(from.pivot);
    Quat rotation = Euler(Lerp(from.pitch, to.pitch, eased), LerpAngle(from.yaw, to.yaw, eased), 0);
    Vec3 arm(0, kOrbitLift * eased, -Lerp(from.distance, to.distance, eased));
    Owner().SetPose(Lerp(from.pivot, to.pivot, eased) + rotation * arm, rotation);
    SetLens(Lerp(focal, gameplayFocalLength, eased), Lerp(near, gameplayNearClip, eased));
    co_await NextFrame();
  }
  // FinishHandoff leads to OnDisable, which stops handingOff, so the handle is cleared first to
  // keep this routine from stopping itself.
  handingOff = {};
  FinishHandoff();
}

CinematicOrbitCamera::Framing CinematicOrbitCamera::GetGameplayPose(Vec3 fallbackPosition) const {
  const Object* pivot = vehicleCamera->target ? vehicleCamera->target : target;
  const CameraMouseOrbit& orbit = vehicleCamera->mouseOrbit;
  return {.pivot = pivot ? pivot->Position() : fallbackPosition,
          .yaw = (pivot ? pivot->EulerAngles().y : 0) + orbit.m_orbitX,
          .pitch = Clamp(orbit.m_orbitY, orbit.minVerticalAngle, orbit.maxVerticalAngle),
          .distance = orbit.distance + orbit._distance};
}

void CinematicOrbitCamera::FinishHandoff() {
  // Lens and distance are settled before SetEnabled, since OnDisable hands the rig to the vehicle
  // camera.
  SetLens(gameplayFocalLength, gameplayNearClip);
  if (seedGameplayDistance && vehicleCamera) vehicleCamera->mouseOrbit.SnapDistance();
  SetEnabled(false);
}

}  // namespace korvo
