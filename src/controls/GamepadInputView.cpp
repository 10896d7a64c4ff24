// The sticks' work on the vehicle camera, the walker and the photo camera.
#include "controls/FixedTouchField.h"
#include "controls/GamepadInput.h"
#include "controls/JoyStick.h"
#include "vehicle/camera/VehicleCameraController.h"

namespace korvo {
namespace {

constexpr float ZM_CAM = 0.15f;
/// Below this squared length a stick is at rest.
constexpr float kStickRest = 0.02f;

void Recentre(CameraMouseOrbit& orbit) {
  orbit.m_orbitX = orbit.initialX;
  orbit.m_orbitY = orbit.initialY;
}

}  // namespace

float GamepadInput::DzCam(float v) { return Sign(v) * InverseLerp(ZM_CAM, 1, std::abs(v)); }

void GamepadInput::ControlCamera() {
  using Mode = VehicleCameraController::Mode;
  if (!controlarCamera || !GateOpen()) return;
  const Vec2 stick(DzCam(OlharAPe().x), DzCam(OlharAPe().y));
  const float zoom = Pressed(ZOOM_MAIS) - Pressed(ZOOM_MENOS) + DzCam(Eixo(CAM_ZOOM));
  const bool next = trocarCameraPeloBind && Down(CAMERA), reset = Down(CAM_RESET);
  if (stick == Vec2() && zoom == 0 && !next && !reset) return;  // spares a scene without a camera the search
  if (!scene.cam) scene.cam = Object::FindFirst<VehicleCameraController>();
  if (!scene.cam) return;

  if (next) scene.cam->NextCameraMode();
  auto turn = [&](auto& view) {
    view.m_orbitX += stick.x * sensCamera * Time::Delta();
    view.m_orbitY -= stick.y * sensCamera * Time::Delta();
  };
  if (scene.cam->mode == Mode::AttachTo)
    reset ? scene.cam->attachTo.ResetCamera() : turn(scene.cam->attachTo);
  if (scene.cam->mode != Mode::MouseOrbit) return;
  CameraMouseOrbit& orbit = scene.cam->mouseOrbit;
  reset ? Recentre(orbit) : turn(orbit);
  if (zoom != 0)
    orbit.distance =
        Clamp(orbit.distance - Time::Delta() * zoom * velZoom, orbit.minDistance, orbit.maxDistance);
}

void GamepadInput::RecentrarCamera() const {
  if (!scene.cam) return;
  scene.cam->attachTo.ResetCamera();
  Recentre(scene.cam->mouseOrbit);
}

void GamepadInput::OnLateFrame() {
  ForwardWalk(Conectado() ? MovimentoAPe() : Vec2());
  ForwardLook(Conectado() ? OlharAPe() * sensOlharAPe : Vec2());
}

// Both write only while the stick is in use, and one rest position after, to leave the screen to the fingers.

void GamepadInput::ForwardWalk(Vec2 movement) {
  const bool active = glm::dot(movement, movement) > kStickRest;
  if (!std::exchange(mandandoAndar, active) && !active) return;
  movement = active ? movement / std::max(1.f, Length(movement)) : Vec2();
  for (JoyStick* stick : {scene.joyStick.Get(), scene.joyStick2.Get()})
    if (stick) stick->InputDirection = {movement, 0};
}

void GamepadInput::ForwardLook(Vec2 look) {
  const bool active = glm::dot(look, look) > kStickRest;
  if (!scene.touchField || (!std::exchange(mandandoOlhar, active) && !active)) return;
  scene.touchField->x = active ? look.x : 0;
  scene.touchField->y = active ? look.y : 0;
}

}  // namespace korvo
