// The view from straight above the truck. Binding it switches its object off; whoever shows the view
// switches it on.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

class FollowCameraHeight : public Component {
 public:
  Ref<Object> target;
  Vec3 offset{0, 3, -7};                                     ///< m, turned with the target
  float extraHeight = 0, minHeight = -999, maxHeight = 999;  ///< m

  void Init(Object& newTarget) {
    target = newTarget;
    Follow();
    Owner().SetActive(false);
  }

 protected:
  void OnLateFrame() override {
    if (target) Follow();
  }

 private:
  void Follow() {
    float yaw = target->EulerAngles().y;
    Vec3 position = target->Position() + Euler(0, yaw, 0) * offset;
    position.y = Clamp(position.y + extraHeight, minHeight, maxHeight);
    Owner().SetPose(position, Euler(90, yaw, 0));
  }
};

}  // namespace korvo
