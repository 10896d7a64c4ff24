// Draws a camera's picture less often than the game's.
#pragma once

#include "platform/render/Camera.h"

namespace korvo {

class CameraFPSLimiter : public Component {
 public:
  float renderFramerate = 30;  ///< frames/s
  Ref<Camera> cameraComponent;

 protected:
  void OnEnable() override {
    cameraComponent->SetEnabled(false);
    Start(RenderSlowly(1 / renderFramerate));
  }
  void OnDisable() override { StopRoutines(); }

 private:
  Routine RenderSlowly(float frameTime) {
    for (;; co_await Seconds(frameTime))
      if (Time::Scale() > 0) cameraComponent->Render();
  }
};

}  // namespace korvo
