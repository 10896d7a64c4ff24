/*
 * Remembers the walker inside and turns both ways of leaving, the physics exit and being switched
 * off, into one OnWalkerExit.
 */
#include "freight/wash/WalkerTrigger.h"

#include "platform/physics/Collider.h"

namespace korvo {

void WalkerTrigger::OnTriggerEnter(Collider& other) {
  if (other.Owner().tag != "Personagem") return;
  inside = other.Owner();
  OnWalkerEnter(*inside);
}

void WalkerTrigger::OnTriggerExit(Collider& other) {
  if (&other.Owner() == inside) Leave();
}

void WalkerTrigger::OnStep() {
  if (inside && !inside->Active()) Leave();
}

void WalkerTrigger::Leave() {
  // Cleared first, so a later exit or step cannot report the same departure twice.
  inside = nullptr;
  OnWalkerExit();
}

}  // namespace korvo
