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
    kept = currents.insert(id).second;
    if (kept)
      Owner().KeepAcrossScenes();
    else
      Owner().Destroy();
  }
  // Once the kept one is gone, the next scene's copy takes its place.
  void OnDestroy() override {
    if (kept) currents.erase(id);
  }

 private:
  static inline std::set<uint8_t> currents;
  bool kept = false;
};

}  // namespace korvo
