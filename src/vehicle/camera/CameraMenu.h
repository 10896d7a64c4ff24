// The menu camera's small movements: sliding the picture aside for each page, and a sway with the mouse.
#pragma once

#include "platform/core/Curve.h"
#include "platform/scene/Component.h"

namespace korvo {

class Camera;

class CameraMenu : public Component {
 public:
  Ref<Camera> cameraMenu;
  std::vector<Vec2> lensShifts;
  float animationDuration = 0.5f;  ///< s
  Curve animationCurve = Curve::EaseInOut();

  /// An index that the list lacks is ignored.
  void SetShiftByIndex(int index);

 private:
  Routine AnimateLensShift(Vec2 target);

  TaskHandle currentAnim;
};

/// Turns its object a little from where it rests, at the same pace whatever the time scale.
class Rotac : public Component {
 public:
  float sensibilidade = 10;  ///< degrees for each unit of the mouse's axes

 protected:
  void OnStart() override { rotacaoOriginalCamera = Owner().LocalRotation(); }
  void OnLateFrame() override;

 private:
  Quat rotacaoOriginalCamera;
  float rotacaoX = 0, rotacaoY = 0;  ///< degrees to the right and up
};

}  // namespace korvo
