// How the triggers of yards and roads recognise the player's truck.
#pragma once

#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace korvo {

inline bool IsPlayer(const Collider& collider) { return collider.Owner().tag == "Player"; }

/// A frozen truck is on its way to another zone, and only happens to overlap things in this one.
inline bool IsDrivenPlayer(const Collider& collider) {
  return IsPlayer(collider) && collider.AttachedBody() && !collider.AttachedBody()->Kinematic();
}

}  // namespace korvo
