/*
 * Lists the tagged objects inside and swings the boom up on each entry, and down when the list
 * empties. A new swing stops the one in progress and starts from the boom's present pitch.
 */
#include "freight/road/Cancela.h"

#include "platform/physics/Collider.h"

namespace korvo {
namespace {

constexpr float kCloseAngle = 0, kOpenAngle = -90;  ///< degrees of pitch
constexpr float kQuarterTurnTime = 0.8f;            ///< s

}  // namespace

float Cancela::CalcularTempoRotacao(float anguloInicial, float anguloFinal) {
  // From -45 to -90 degrees takes 45 / 90 * 0.8 = 0.4 s, so a boom caught halfway keeps its usual
  // speed.
  return std::abs(DeltaAngle(anguloInicial, anguloFinal)) / 90 * kQuarterTurnTime;
}

void Cancela::OnTriggerEnter(Collider& other) {
  if (other.Owner().tag != "CheckCancela") return;
  objs.emplace_back(other.Owner());
  SwingTo(kOpenAngle);
}

void Cancela::OnTriggerExit(Collider& other) { Forget(&other.Owner()); }

void Cancela::Forget(const Object* left) {
  auto gone = [left](const Object* object) { return !object || object == left || !object->Active(); };
  // Without the count, an empty list would restart the closing swing on every step.
  if (std::erase_if(objs, gone) > 0 && objs.empty()) SwingTo(kCloseAngle);
}

void Cancela::SwingTo(float pitch) {
  StopRoutines();
  Start(Swing(pitch));
}

Routine Cancela::Swing(float pitch) {
  float from = pivot->EulerAngles().x, duration = CalcularTempoRotacao(from, pitch);
  for (double start = Time::Now(); Time::Now() - start < duration;) {
    pivot->SetRotation(
        Euler(LerpAngle(from, pitch, static_cast<float>(Time::Now() - start) / duration), eulerY, 0));
    co_await NextFrame();
  }
}

}  // namespace korvo
