// Showing and hiding objects that a scene may lack: an absent one is skipped.
#pragma once

#include <vector>

#include "platform/scene/Object.h"

namespace korvo {

inline void ShowIfPresent(Object* object, bool shown) {
  if (object) object->SetActive(shown);
}

inline void ShowAll(const std::vector<Ref<Object>>& objects, bool shown) {
  for (Object* object : objects) ShowIfPresent(object, shown);
}

}  // namespace korvo
