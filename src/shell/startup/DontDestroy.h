// Keeps its object across scene loads; a later object with the same id destroys itself.
#pragma once

#include <set>

#include "platform/scene/Component.h"

namespace korvo {

class DontDestroy : public Component {
 public:
  uint8_t id = 0;

 protected:
  void OnCreate() override {
    if (currents.insert(id).second)
      Owner().KeepAcrossScenes();
    else
      Owner().Destroy();
  }

 private:
  static inline std::set<uint8_t> currents;
};

}  // namespace korvo
