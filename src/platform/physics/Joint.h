// Ties the body of its object to another body, or to the world. Its frame is taken from the poses when it
// is enabled, so switching it off and on rebuilds it.
#pragma once

#include <optional>

#include "platform/physics/Body.h"

namespace korvo {

struct JointAxis {
  float low = 0, high = 0;       ///< m or degrees; equal locks the axis and low > high frees it
  float spring = 0, damper = 0;  ///< towards the starting pose, per m or per radian

  static JointAxis Free() { return {1, -1}; }
  static JointAxis Within(float limit, float spring = 0, float damper = 0) {
    return {-limit, limit, spring, damper};
  }
};

/// With its defaults the joint is fixed.
class Joint : public Component {
 public:
  Joint();
  ~Joint() override;

  Ref<Body> connected;
  Vec3 anchor;  ///< m, local
  JointAxis linear[3], angular[3];
  bool collideConnected = false;
  /// Measures the angles from where both bodies face the same way, instead of from the starting pose.
  bool restAligned = false;

  /// In the connected body's frame, or the world's. Until set, it is where the anchor is when enabled.
  Vec3 ConnectedAnchor() const;
  void SetConnectedAnchor(Vec3 point);

  struct State;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::unique_ptr<State> state;
};

}  // namespace korvo
