// The view from the roadside: it watches the truck go by, then leaps ahead of it.
#pragma once

#include "vehicle/camera/CameraMode.h"

namespace korvo {

class CameraLookAt : public CameraMode {
 public:
  float damping = 6;  ///< 1/s

  void Initialize(Object& camera) override;
  void EnterMode(Object& camera, Object* target, Vec3 targetOffset) override;
  void TickMode(Object& camera, Object* target, Vec3 targetOffset, float z) override;
  void ExitMode(Object& camera, Object* target, Vec3 targetOffset) override;

 private:
  float m_fov = 60;  ///< degrees, to go back to
  float dist = 0;    ///< m from the target, last frame
};

}  // namespace korvo
