/*
 * Slides the lens shift to a chosen value over several frames, and separately turns an object with
 * the mouse within fixed limits.
 */
#include "vehicle/camera/CameraMenu.h"

#include "platform/render/Camera.h"
#include "vehicle/camera/OrbitTouchArea.h"

namespace korvo {

void CameraMenu::SetShiftByIndex(int index) {
  if (index < 0 || index >= std::ssize(lensShifts)) return;
  // Two running slides would fight over the lens shift; the new one starts from where the old one
  // stopped.
  currentAnim.Stop();
  currentAnim = Start(AnimateLensShift(lensShifts[index]));
}

Routine CameraMenu::AnimateLensShift(Vec2 target) {
  Vec2 start = cameraMenu->lensShift;
  for (float elapsed = 0; elapsed < animationDuration;) {
    elapsed += Time::Delta();
    cameraMenu->lensShift = Lerp(start, target, animationCurve.Evaluate(elapsed / animationDuration));
    co_await NextFrame();
  }
  // Also covers a duration of zero, which skips the loop and its division.
  cameraMenu->lensShift = target;
}

void Rotac::OnLateFrame() {
  auto turned = [this](float angle, float axis, float limit) {
    angle += axis * sensibilidade;
    return Clamp(std::abs(angle) > 360 ? angle - 360 * Sign(angle) : angle, -limit, limit);
  };
  rotacaoX = turned(rotacaoX, MouseAxes().x, 80);
  rotacaoY = turned(rotacaoY, MouseAxes().y, 40);
  // Built from the resting rotation each time, so turns do not add up beyond the limits.
  Quat wanted = rotacaoOriginalCamera * Euler(-rotacaoY, rotacaoX, 0);
  Owner().SetLocalRotation(Slerp(Owner().LocalRotation(), wanted, Clamp01(Time::RealDelta() * 10)));
}

}  // namespace korvo
