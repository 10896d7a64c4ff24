// A barrier gate. Its boom is up while any collider tagged "CheckCancela" is inside its trigger.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

class Cancela : public Component {
 public:
  Ref<Object> pivot;

  /// s for the shorter way between two pitches.
  static float CalcularTempoRotacao(float anguloInicial, float anguloFinal);
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 protected:
  void OnCreate() override { eulerY = pivot->EulerAngles().y; }
  void OnStep() override { Forget(nullptr); }

 private:
  /// Also forgets whatever has vanished inside, which reports no exit.
  void Forget(const Object* left);
  void SwingTo(float pitch);
  Routine Swing(float pitch);

  std::vector<Ref<Object>> objs;
  float eulerY = 0;  ///< degrees
};

}  // namespace korvo
