// Leads from the scene "Loading" into the world.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"

namespace korvo {

class LoadGame : public Component {
 public:
  float WaitSeconds = 0;

 protected:
  void OnStart() override {
    After(WaitSeconds, [] { Scenes::Load("Game"); });
  }
};

}  // namespace korvo
