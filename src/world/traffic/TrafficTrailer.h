// Couples a traffic trailer to its truck with a joint.
#pragma once

#include <optional>

#include "platform/physics/Joint.h"

namespace korvo {

class TrafficTrailer : public Component {
 public:
  Ref<Object> truckHook, trailerHook;
  bool useConfigurableJoint = false;  ///< lets the trailer swing on springs instead of fixing it
  float swingLimit = 60;              ///< degrees
  Ref<Joint> joint;

  void CreateJoint();
  void RemoveJoint();
  /// Adds whichever hook is missing.
  void CreateHooks();

 protected:
  void OnStart() override;
  /// A pooled truck sent out again elsewhere brings its trailer straight behind it.
  void OnEnable() override;

 private:
  std::optional<Pose> coupledAt;  ///< its pose in its parent's frame when it was coupled
};

}  // namespace korvo
