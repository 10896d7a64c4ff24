// Lets an object be found by a number. The first to claim a number keeps it.
#pragma once

#include <map>

#include "platform/scene/Component.h"

namespace korvo {

class ToFind : public Component {
 public:
  /// From now on every scene load also registers the objects that are switched off.
  static void Init();
  static Object* GetSceneObject(uint16_t id);
  static Object* GetTranform(uint16_t id) { return GetSceneObject(id); }

  uint16_t id = 0;

 protected:
  void OnCreate() override { Register(); }

 private:
  void Register();

  /// An entry ends with the component that it holds.
  static inline std::map<uint16_t, Ref<ToFind>> objects;
};

}  // namespace korvo
