// For probes: the scene's one component of a kind.
#pragma once

#include "platform/scene/Object.h"
#include "play/runner/Player.h"

namespace korvo {

template <class T>
T& InScene() {
  T* found = Object::FindFirst<T>();
  if (!found) throw PlayFailure("the scene has no such thing");
  return *found;
}

}  // namespace korvo
