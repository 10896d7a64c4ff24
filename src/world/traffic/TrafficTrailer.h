// Couples a traffic trailer to its truck with a joint.
#pragma once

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
};

}  // namespace korvo
