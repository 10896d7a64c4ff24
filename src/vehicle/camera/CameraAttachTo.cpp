/*
 * Places the camera at the truck's seat point and turns it by the yaw and pitch that the driver's
 * drags build up. Initialize finds the truck and must run before EnterMode, which looks up the
 * seat point and the mirrors on it. A tick updates the look first, then derives the sound, the
 * lean and the pose from it. Entering and leaving switch the inside sound, the mirrors and the
 * culling mask.
 */
#include "vehicle/camera/CameraAttachTo.h"

#include "platform/dynamics/VehicleSounds.h"
#include "platform/render/Camera.h"
#include "vehicle/cab/VehicleMirrors.h"
#include "vehicle/camera/OrbitTouchArea.h"

namespace korvo {

namespace {
constexpr float kHeadOutside = -55;         // degrees
constexpr double kSteeringFollowDelay = 5;  // s
}  // namespace

void CameraAttachTo::Initialize(Object& camera) {
  isEditor = kMouseLook;
  _vc = Vehicle::Current();
  // A truck that spawns during the cab view must not make the cab's mask the original one.
  if (m_camera) return;
  m_camera = camera.GetInChildren<Camera>();
  if (m_camera) originalCullingMask = m_camera->cullingMask;
}

void CameraAttachTo::EnterMode(Object&, Object*, Vec3) {
  // Other players' trucks have such a point too, so only the player's own is searched.
  attachTarget = _vc ? _vc->Owner().Find("CameraPos/1") : nullptr;
  _vm = _vc ? _vc->Get<VehicleMirrors>() : nullptr;
  ResetCamera();
  HearFromInside(true);
  ShowMirrors(true);
  if (!m_camera) return;
  m_camera->cullingMask &= ~occludedLayer;
  m_camera->nearPlane = 0.1f;
}

void CameraAttachTo::ExitMode(Object&, Object*, Vec3) {
  HearFromInside(false);
  ShowMirrors(false);
  if (m_camera) m_camera->cullingMask = originalCullingMask;
}

void CameraAttachTo::TickMode(Object& camera, Object* target, Vec3, float z) {
  const Object* anchor = attachTarget ? attachTarget.Get() : target;
  if (!anchor) return;
  LookAround();
  HearFromInside(m_orbitX >= kHeadOutside);

  // The ordinary reach is 60 degrees, so the default trigger of -55 leaves the last five to the
  // left for leaning.
  bool leaning = enableWindowSideLook && m_orbitX <= sideLookTriggerX;
  float blend = Time::Delta() * sideLookLerpSpeed;
  currentOffset = Lerp(currentOffset, leaning ? sideLookOffset : Vec3(), blend);
  extraYaw = Lerp(extraYaw, leaning ? sideLookYawExtra : 0.f, blend);

  Vec3 angles = anchor->EulerAngles() + Vec3(m_orbitY, m_orbitX + extraYaw, 0);
  // A roll that is given replaces the anchor's own and is eased and held within 10 degrees; at
  // zero the anchor's roll stays.
  if (z != 0) angles.z = zz = Lerp(zz, Clamp(z, -10, 10), Smooth(Time::Delta() * 15));
  camera.SetPose(anchor->Position() + anchor->ToWorldDirection(currentOffset), Euler(angles));
  if (m_camera) m_camera->SetFocalLength(fov);
  if (steeringOrbit) UpdateSteeringOrbit();
}

bool CameraAttachTo::Held() const { return orbitArea && orbitArea->pressing; }

void CameraAttachTo::LookAround() {
  const Touch* finger = Input::Touches().size() == 1 ? &Input::Touches().front() : nullptr;
  // Timed by the presses themselves: at a few frames a second the frames that see two quick taps can lie
  // further apart than the taps did.
  if (Held() && (Input::MouseDown() || (finger && finger->phase == Touch::Phase::Began))) {
    double tappedAt = Input::MouseDown() ? Input::MousePressTime() : finger->began;
    // Taps at 10.0 and 10.2 s lie 0.2 s apart and recentre the view.
    if (tappedAt - lastTapTime < doubleTapTime) ResetCamera();
    lastTapTime = tappedAt;
  }
  Vec2 turn;
  if (isEditor && Held() && Input::MouseHeld()) turn = MouseAxes() * 5.f;
  if (!isEditor && Held() && finger && finger->phase == Touch::Phase::Moved) turn = finger->delta * 0.325f;
  float reach = menuCamera ? 90 : 60;
  m_orbitX = Clamp(m_orbitX + turn.x, -reach, reach);
  m_orbitY = Clamp(m_orbitY - turn.y / 2, -30, 25);
}

// Runs after the pose is set, so its change shows in the next frame, once LookAround has clamped
// it. Holding the area keeps renewing the release time, so the five seconds count from letting go.
void CameraAttachTo::UpdateSteeringOrbit() {
  if (Held())
    orbitReleaseTime = Time::Now();
  else if (_vc && Time::Now() - orbitReleaseTime > kSteeringFollowDelay)
    m_orbitX = Lerp(m_orbitX, _vc->steering.Angle(), Time::Delta() / transitionDuration);
}

void CameraAttachTo::HearFromInside(bool inside) {
  if (_vc && _vc->sounds) _vc->sounds->SetInside(inside);
}

void CameraAttachTo::ShowMirrors(bool shown) {
  if (!_vm) return;
  // UpdateMirror reads internalCam, so the flag has to be set first.
  _vm->internalCam = shown;
  _vm->UpdateMirror();
}

}  // namespace korvo
