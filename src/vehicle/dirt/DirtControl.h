// Dirties a truck or trailer as it drives, and wears off the shine of its tyres. Neither is stored.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

class Body;
class MeshRenderer;

class DirtControl : public Component {
 public:
  static constexpr float kOnRoad = 0.0005f, kOnSand = 0.002f;  ///< dirt a second

  Ref<Body> rb;
  float maxDirtLevel = 1;
  float speedThreshold = 0.5f;  ///< m/s
  float dirtMult = kOnRoad;
  float currentDirtLevel = 0;
  float pretinhoLevel = 0;  ///< the tyres' shine, 0..1

  /// Looks for the materials that show dirt or shine.
  void FindRenders();
  /// Writes the levels into them.
  void Loop();

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 protected:
  void OnStart() override;

 private:
  struct Slot {
    Ref<MeshRenderer> renderer;
    uint8_t index;
  };

  Routine AcumulandoSujeira();

  std::vector<Slot> rends, PRETINrends;
};

}  // namespace korvo
