// Tyre shine: the place that offers it, and the applicator that the walker carries.
#pragma once

#include "freight/wash/WalkerTrigger.h"

namespace korvo {

class Animator;

class TriggerPretinho : public WalkerTrigger {
 protected:
  void OnStart() override;
  void OnWalkerEnter(Object&) override { Offer(true); }
  void OnWalkerExit() override { Offer(false); }

 private:
  void Offer(bool offered);

  Ref<Object> bntPickUpPretinho;
};

/// On a trigger that moves with the walker. The shine only takes on a clean vehicle.
class PassarPretinho : public Component {
 public:
  float distanceThreshold = 5;  ///< m to a wheel
  Ref<Animator> animPretinho;   ///< with the parameter "Passando"

  void passar(bool on);
  void OnTriggerStay(Collider& other) override;

 protected:
  void OnDisable() override { passar(false); }

 private:
  bool passando = false;
};

}  // namespace korvo
