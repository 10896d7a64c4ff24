// The pressure washer in the walker's hand, and its jet.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

class DirtControl;

/// The jet's trigger. It works on the vehicle that came into it last and is still in it, once a step
/// however many bodies are in the spray.
class TruckWash : public Component {
 public:
  bool dirtMode = false;  ///< sprays mud

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 protected:
  void OnStep() override;
  void OnDisable() override { inside.clear(); }

 private:
  struct Sprayed {
    Ref<Collider> collider;
    Ref<DirtControl> dirtControl;
    float speedClean;  ///< of the dirt level, a second
  };

  /// The latest last.
  std::vector<Sprayed> inside;
};

/// On the pistol's object, which is active while the pistol is out.
class VapSend : public Component {
 public:
  Ref<TruckWash> truckWash;
  Ref<Object> water;

  // What other players are told.
  bool VapVISIVEL = false, VapJORRANDO = false;
  Event<> onChanged;

  void ToggleWaterState();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace korvo
