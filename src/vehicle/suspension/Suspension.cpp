/*
 * Writes authored local heights onto wheel objects. A truck pairs its wheel and height lists by
 * index and writes the second axles only when their flags are set. A trailer picks one preset by
 * index, gives both wheels of each axle the same height, then switches the preset's objects on and
 * off.
 */
#include "vehicle/suspension/Suspension.h"

#include "platform/scene/Showing.h"
#include "vehicle/TransformExtensions.h"

namespace korvo {

void Suspension::ApplySuspensionPreset() {
  auto apply = [](const std::vector<Ref<Object>>& wheels, const std::vector<float>& heights) {
    // Every wheel needs a height at the same index: at() throws on a shorter list, after the
    // earlier wheels have already moved. Surplus heights are ignored.
    for (size_t i = 0; i < wheels.size(); ++i) SetLocalHeight(wheels[i], heights.at(i));
  };
  apply(_wheelControllerFront, _axis_y_wheelControllerFront);
  apply(_wheelControllerRear, _axis_y_wheelControllerRear);
  if (_biTruck) apply(_wheelControllerFront_0, _axis_y_wheelControllerFront_0);
  if (_chassi4x2) apply(_wheelControllerRear_0, _axis_y_wheelControllerRear_0);
}

void TrailerSuspension::ApplySuspension(int presetIndex) {
  // The size is signed here, so index 0, which OnStart passes, is also rejected when there are no
  // presets.
  if (presetIndex < 0 || presetIndex >= std::ssize(presets)) return;
  const PresetSuspension& preset = presets[presetIndex];
  for (const Axis& axle : preset.axis) {
    SetLocalHeight(axle.wheel1, axle.valueYaxis);
    SetLocalHeight(axle.wheel2, axle.valueYaxis);
  }
  SetActiveObjects(preset.objActive, true);
  // This list goes last, so an object named in both lists ends up inactive.
  SetActiveObjects(preset.objDesactive, false);
}

void TrailerSuspension::SetActiveObjects(const std::vector<Ref<Object>>& objects, bool active) {
  ShowAll(objects, active);
}

}  // namespace korvo
