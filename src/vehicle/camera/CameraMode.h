// One way of placing the camera rig. `camera` is the rig, `target` may be null, and `z` is a roll in degrees.
#pragma once

#include "platform/core/Time.h"
#include "platform/scene/Object.h"

namespace korvo {

class Camera;

/// Whether the cameras follow the mouse rather than fingers, as they do on every desktop.
inline constexpr bool kMouseLook = true;

/// The share of a gap that closes this frame, at `rate` a second.
inline float FollowShare(float rate) { return 1 - std::exp(-rate * Time::Delta()); }

class CameraMode {
 public:
  virtual ~CameraMode() = default;
  virtual void Initialize(Object& /*camera*/) {}
  virtual void EnterMode(Object& /*camera*/, Object* /*target*/, Vec3 /*targetOffset*/) {}
  virtual void Reset(Object& /*camera*/, Object* /*target*/, Vec3 /*targetOffset*/) {}
  virtual void TickMode(Object& /*camera*/, Object* /*target*/, Vec3 /*targetOffset*/, float /*z*/) {}
  virtual void ExitMode(Object& /*camera*/, Object* /*target*/, Vec3 /*targetOffset*/) {}

 protected:
  Ref<Camera> m_camera;  ///< among the rig's children
};

}  // namespace korvo
