// Authored ride heights: one preset for a truck, applied on request, and named ones for a trailer.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

class Suspension : public Component {
 public:
  /// Wheel mounts; the "_0" lists are the second front and the second rear axle.
  std::vector<Ref<Object>> _wheelControllerFront, _wheelControllerFront_0, _wheelControllerRear,
      _wheelControllerRear_0;
  /// m, the local height of each.
  std::vector<float> _axis_y_wheelControllerFront, _axis_y_wheelControllerFront_0,
      _axis_y_wheelControllerRear, _axis_y_wheelControllerRear_0;
  bool _biTruck = false;    ///< the second front list is used
  bool _chassi4x2 = false;  ///< the second rear list is used

  void ApplySuspensionPreset();
};

class TrailerSuspension : public Component {
 public:
  struct Axis {
    Ref<Object> wheel1, wheel2;
    float valueYaxis = 0;  ///< m
  };
  struct PresetSuspension {
    std::string namePreset;
    std::vector<Axis> axis;
    std::vector<Ref<Object>> objActive, objDesactive;
  };

  std::vector<PresetSuspension> presets;  ///< the first is applied at the start

  void ApplySuspension(int presetIndex);
  static void SetActiveObjects(const std::vector<Ref<Object>>& objects, bool active);

 protected:
  void OnStart() override { ApplySuspension(0); }
};

}  // namespace korvo
