// A trigger that only the walking driver sets off.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

/// Climbing into the truck while inside counts as leaving, though physics reports no exit for it.
class WalkerTrigger : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 protected:
  /// The pressure washer that the walker carries, whether it is out or not.
  static Object* PistolOf(const Object& walker) { return walker.Find("Camera/Vap"); }

  virtual void OnWalkerEnter(Object& walker) = 0;
  virtual void OnWalkerExit() {}
  void OnStep() override;

 private:
  void Leave();

  Ref<Object> inside;
};

}  // namespace korvo
