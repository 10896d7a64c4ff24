// Small things that the vehicles' components do to objects.
#pragma once

#include "platform/scene/Object.h"

namespace korvo {

namespace TransformExtensions {

/// The first descendant of that name, depth first; null when there is none.
inline Object* FindDeepChild(Object& parent, std::string_view name) {
  Object* found = nullptr;
  parent.Walk(
      [&](Object& object) {
        if (&object != &parent && object.name == name) found = &object;
        return !found;
      },
      Search::All);
  return found;
}

}  // namespace TransformExtensions

/// Skips an object that is absent.
inline void SetLocalHeight(Object* object, float y) {
  if (object) object->SetLocalPosition({object->LocalPosition().x, y, object->LocalPosition().z});
}

}  // namespace korvo
