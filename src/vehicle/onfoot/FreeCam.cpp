/*
 * Flies and turns a camera: the look axis and the keys are handled in OnFrame, the joystick in
 * OnStep, and both move the object through Fly. The three angles are kept in fields and written
 * together by ApplyRotation, so roll and look do not undo one another.
 */
#include "vehicle/onfoot/FreeCam.h"

#include "controls/JoyStick.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace korvo {

Vec2 DirectionKeys() {
  auto held = [](const char* key, const char* arrow) { return Input::KeyHeld(key) || Input::KeyHeld(arrow); };
  // Opposite keys held together cancel: 1 - 1 = 0.
  return Vec2(held("D", "RightArrow") - held("A", "LeftArrow"),
              held("W", "UpArrow") - held("S", "DownArrow"));
}

void FreeCam::OnFrame() {
  rotationX = Clamp(rotationX - LookAxis.y * lookSpeed, -lookXLimit, lookXLimit);
  rotationY += LookAxis.x * lookSpeed;
  ApplyRotation();
  Vec2 keys = DirectionKeys();
  Fly(Normalized(Owner().ToWorldDirection({keys.x, 0, keys.y})),
      Input::KeyHeld("LeftShift") ? fastMovementSpeed : movementSpeed);
}

void FreeCam::OnStep() {
  if (!joystick || joystick->InputDirection == Vec3()) return;
  Vec3 stick = joystick->InputDirection;
  Vec3 direction = Normalized(Owner().ToWorldDirection({stick.x, 0, stick.y}));
  Fly(detectCollision ? Deflected(direction) : direction, movementSpeed);
}

void FreeCam::Fly(Vec3 direction, float speed) {
  Owner().SetPosition(Owner().Position() + direction * (speed * Time::Delta()));
}

// Slides along an obstacle at full speed: heading into a wall at 45 degrees leaves 0.71 along it,
// normalized to 1. Head-on, or with the way along blocked too, as in a corner, the result is zero
// and the camera stays put.
Vec3 FreeCam::Deflected(Vec3 direction) const {
  auto probe = [this](Vec3 way) {
    return Physics::SphereCast(Owner().Position(), radiousCheck, way, distanceCheck,
                               {.layers = cameraLayerMask});
  };
  auto hit = probe(direction);
  if (!hit) return direction;
  Vec3 along = ProjectOnPlane(direction, hit->normal);
  return Length(along) < 1e-3f || probe(Normalized(along)) ? Vec3() : Normalized(along);
}

void FreeCam::Zoom(float degrees) { cam->fieldOfView = Clamp(cam->fieldOfView + degrees, minFov, maxFov); }

void FreeCam::RollTo(float degrees) {
  rotationZ = Clamp(degrees, -maxZRotation, maxZRotation);
  ApplyRotation();
}

}  // namespace korvo
