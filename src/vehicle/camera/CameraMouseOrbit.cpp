/*
 * Keeps the wanted values that input changes (m_orbitX, m_orbitY, distance) apart from the
 * smoothed ones that follow them, and builds the pose from the smoothed ones. A tick reads the
 * input, clamps it, eases towards it with the trailer's allowance added, and finally pulls the
 * camera in front of obstacles. The yaw is an offset from the truck's own eased heading, so the
 * view swings along when the truck turns.
 */
#include "vehicle/camera/CameraMouseOrbit.h"

#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "vehicle/camera/OrbitTouchArea.h"
#include "vehicle/trailer/FreioDeMaoCarreta.h"

namespace korvo {
namespace {
constexpr float kLeastClearance = 0.2f;  ///< m between the camera and a wall
}  // namespace

void CameraMouseOrbit::Initialize(Object& camera) {
  orjYlimit = minVerticalAngle = minVerticalAngleInitial;
  isEditor = kMouseLook;
  m_orbitX = x = initialX;
  m_orbitY = y = initialY;
  // Starting from the truck's heading spares the view a swing round from zero.
  if (const Object* truck = Object::FindByTag("Player")) wantedYawRotationAngle = truck->EulerAngles().y;
  _horizontalSpeed = horizontalSpeed;
  _verticalSpeed = verticalSpeed;
  m_camera = camera.GetInChildren<Camera>();
}

void CameraMouseOrbit::SetTrailer() {
  ForgetTrailer();
  trailer = Object::FindByTag("Trailer");
  if (!trailer) return;
  isTrailerAttached = true;
  if (const auto* brake = trailer->Get<FreioDeMaoCarreta>()) trailerMinDistance = brake->MinDistance;
  _distance = 0.8f * trailerMinDistance;
}

void CameraMouseOrbit::ForgetTrailer() {
  trailer = nullptr;
  isTrailerAttached = false;
  _distance = 0;
}

void CameraMouseOrbit::TickMode(Object& camera, Object* target, Vec3, float) {
  if (m_camera) {
    m_camera->SetFocalLength(focalLength);
    m_camera->nearPlane = nearClip;
  }
  if (!target || !orbit) return;
  isEditor ? ReadMouse() : ReadFingers();
  m_orbitY = Clamp(m_orbitY, minVerticalAngle, maxVerticalAngle);
  distance = Clamp(distance, minDistance, maxDistance);

  float dt = Time::Delta();
  x = Lerp(x, m_orbitX, dt * 10);
  y = Lerp(y, m_orbitY, dt * 10);
  if (isTrailerAttached && trailer) AllowForTrailer(camera);
  float reach = distance + _distance;
  m_orbitDistance = Lerp(m_orbitDistance, reach, distanceDamping * 3 * dt);
  // The further out, the higher the lowest pitch: with a limit of -20 and a reach of 10 m it tends
  // to -17 degrees, or to -15.5 in the garage. The clamp above uses the value of the frame before.
  minVerticalAngle =
      Lerp(minVerticalAngle, orjYlimit + reach * (cameraMenu ? 0.45f : 0.3f), dt * distanceSpeed * 10);
  wantedYawRotationAngle = LerpAngle(wantedYawRotationAngle, target->EulerAngles().y, orbitDamping * dt);

  CurrentRotation = Euler(y, x + wantedYawRotationAngle, 0);
  Vec3 wanted = target->Position() + CurrentRotation * Vec3(0, kOrbitLift, -m_orbitDistance);
  camera.SetPose(AvoidObstacles(target->Position(), wanted),
                 Slerp(camera.Rotation(), CurrentRotation, Clamp01(dt * 7)));
}

void CameraMouseOrbit::Turn(Vec2 drag) {
  m_orbitX += drag.x * _horizontalSpeed;
  m_orbitY -= drag.y * _verticalSpeed;
}

void CameraMouseOrbit::ReadMouse() {
  if (Input::MouseHeld() && orbitArea && orbitArea->pressing) Turn(MouseAxes());
  if (MouseScrollAxis() == 0) return;
  // Over a list, the wheel is the list's.
  const Object* under = ui::HitTest(Input::MousePosition());
  if (!under || under->Get<OrbitTouchArea>()) distance -= MouseScrollAxis() * distanceSpeed;
}

void CameraMouseOrbit::ReadFingers() {
  if (!orbitArea || !orbitArea->pressing || Input::Touches().size() > 2) return;
  std::vector<Touch> moved = Input::Touches();
  std::erase_if(moved, [](const Touch& touch) { return touch.phase != Touch::Phase::Moved; });
  if (moved.size() == 1) Turn(moved[0].delta * 0.065f);
  if (moved.size() == 2) {
    Vec2 apart = moved[0].position - moved[1].position;
    // Undoing both deltas gives the gap before the move: fingers that spread from 200 to 250 bring
    // the camera 5 m nearer.
    distance += (Length(apart - moved[0].delta + moved[1].delta) - Length(apart)) * 0.1f;
  }
}

// The allowance is needed only while the camera looks along the trailer.
void CameraMouseOrbit::AllowForTrailer(const Object& camera) {
  float aside = std::abs(DeltaAngle(trailer->LocalEuler().y, camera.LocalEuler().y));
  // With 15 m, up to about 10 degrees aside gives 12 m, 30 degrees gives 6.25 m, and from about 51
  // degrees nothing is added.
  _distance = trailerMinDistance * (1 - Clamp(aside / 180 * 3.5f, 0.2f, 1));
}

// A ball as wide as the near plane is swept rather than a line, or a wall beside the line would be cut
// open by the near plane.
Vec3 CameraMouseOrbit::AvoidObstacles(Vec3 from, Vec3 wanted) {
  const Vec3 way = wanted - from;
  const float length = Length(way);
  // The way is divided by its length below, so a length of zero has to leave here.
  if (length < 1e-4f) return wanted;
  auto hit = Physics::SphereCast(from, std::max(nearClip, kLeastClearance), way, length,
                                 {.layers = collisionLayers});
  if (!hit) return wanted;
  distance = Clamp(hit->distance, minDistance, maxDistance);
  SnapDistance();
  // A hit at 3 m puts the camera at 3 m, although the wanted distance goes no lower than
  // minDistance.
  return from + way / length * hit->distance;
}

}  // namespace korvo
