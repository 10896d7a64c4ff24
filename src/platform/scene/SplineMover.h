// Carries its object along a spline at a steady speed, without turning it.
#pragma once

#include "platform/core/Spline.h"
#include "platform/scene/Component.h"

namespace korvo {

class SplineMover : public Component {
 public:
  Spline path;      ///< in the world
  float speed = 1;  ///< m/s
  Event<> onEnd;

  void ResetToStart() { MoveTo(0); }
  void StartMove() { moving = true; }

 protected:
  void OnFrame() override {
    if (!moving) return;
    MoveTo(progress + speed * Time::Delta() / path.Length());
    if (progress < 1) return;
    moving = false;
    onEnd.Raise();
  }

 private:
  void MoveTo(float share) { Owner().SetPosition(path.PositionAt(progress = Clamp01(share))); }

  float progress = 0;
  bool moving = false;
};

}  // namespace korvo
