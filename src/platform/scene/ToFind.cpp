/*
 * Keeps a map from numbers to components, filled at creation and after scene loads.
 */
#include "platform/scene/ToFind.h"

#include "platform/scene/Scenes.h"

namespace korvo {

void ToFind::Init() {
  Scenes::OnLoaded().Add(nullptr, [](const std::string&) {
    for (ToFind* each : Object::FindAll<ToFind>(Search::All)) each->Register();
  });
}

void ToFind::Register() {
  // A number whose holder has gone can be claimed again.
  if (!objects[id]) objects[id] = this;
}

Object* ToFind::GetSceneObject(uint16_t id) {
  auto found = objects.find(id);
  return found != objects.end() && found->second ? &found->second->Owner() : nullptr;
}

}  // namespace korvo
