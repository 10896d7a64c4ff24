// An on-screen steering wheel, turned by dragging around its centre.
#pragma once

#include "controls/TouchControl.h"
#include "platform/ui/Pointer.h"

namespace korvo {

class TouchSteeringWheel : public ui::PointerArea, public TouchControl {
 public:
  /// Degrees/s, for every wheel; at 0 a wheel stays where it is left.
  static inline float returnToCenterSpeed = 300;

  TouchSteeringWheel();

  Ref<Object> rim;       ///< the child that turns
  float maxAngle = 200;  ///< degrees either way

  /// -1 left .. 1 right.
  float Value() const { return angle / maxAngle; }

 protected:
  void OnFrame() override;
  void OnDisable() override;

 private:
  void Turn(const ui::PointerEvent& event);

  float angle = 0;  ///< degrees clockwise
  bool held = false;
};

}  // namespace korvo
