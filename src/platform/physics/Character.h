// A walking capsule that slides along walls and climbs steps. It scales with its object, is seen by
// triggers as a collider on that object, pushes nothing, and has no gravity of its own.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

class Character : public Component {
 public:
  float height = 1.8f, radius = 0.3f;  ///< m
  Vec3 center;                         ///< m, local
  float stepHeight = 0.35f;            ///< m
  float slopeLimit = 50;               ///< degrees

  void Move(Vec3 displacement);
  /// Whether the last Move ended on the ground.
  bool Grounded() const { return grounded; }
  /// Of the last Move, in m/s.
  Vec3 Velocity() const { return velocity; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FitCapsule();

  Ref<Collider> capsule;
  bool grounded = false;
  Vec3 velocity;
};

}  // namespace korvo
