// Raises a trailer's centres of mass with the player's option: the higher, the easier it rolls over.
#pragma once

#include "platform/dynamics/VariableCenterOfMass.h"
#include "platform/storage/Variable.h"

namespace korvo {

class TrailerStability : public Component {
 public:
  struct CoMTarget {
    Ref<VariableCenterOfMass> target;
    float minY = -0.5f, maxY = 0.5f;  ///< m
  };

  Ref<FloatVariable> stability;
  std::vector<CoMTarget> centersOfMass;

  /// 0..1
  void ApplyStabilityToAll(float share) {
    for (const CoMTarget& center : centersOfMass) {
      if (!center.target) continue;
      center.target->height = Lerp(center.minY, center.maxY, share);
      center.target->Apply();
    }
  }

 protected:
  void OnCreate() override {
    stability->Follow(this, [this](float share) { ApplyStabilityToAll(share); });
  }
};

}  // namespace korvo
