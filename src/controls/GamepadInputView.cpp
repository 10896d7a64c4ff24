// The sticks' work on the vehicle camera, the walker and the photo camera.
#include "controls/FixedTouchField.h"
#include "controls/GamepadInput.h"
#include "controls/JoyStick.h"

namespace korvo {
namespace {

constexpr float ZM_CAM = 0.15f;
/// Below this squared length a stick is at rest.
constexpr float kStickRest = 0.02f;

}  // namespace

float GamepadInput::DzCam(float v) { return Sign(v) * InverseLerp(ZM_CAM, 1, std::abs(v)); }

bool GamepadInput::Automatico() const { return false; }
void GamepadInput::ControlCamera() {}
void GamepadInput::RecentrarCamera() const {}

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
