// Circles the truck with a slow bob and roll. It holds the view from Init until it is switched off.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

class VehicleCameraController;

class CinematicCarCamera : public Component {
 public:
  Ref<Object> target;
  Ref<VehicleCameraController> vehicleCamera;
  Vec3 lookOffset{0, 1.2f, 0};                     ///< m
  float distance = 7, height = 2;                  ///< m
  float orbitSpeed = 18;                           ///< degrees/s
  float positionDamping = 6, rotationDamping = 8;  ///< 1/s
  float bobAmount = 0.15f, bobSpeed = 0.7f;        ///< m and rad/s
  float rollAmount = 1.2f, rollSpeed = 0.45f;      ///< degrees and rad/s

  void Init(Object& playerTransform);

 protected:
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  float angle = 0;  ///< degrees from the world's north
};

}  // namespace korvo
