// The photo camera. It flies freely from its parent's origin, and zooms and rolls in steps.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

class Camera;
class JoyStick;

/// Sideways and forward, each -1, 0 or 1, from W, A, S, D and the arrows.
Vec2 DirectionKeys();

class FreeCam : public Component {
 public:
  Ref<Camera> cam;
  Ref<JoyStick> joystick;
  Vec2 LookAxis;  ///< written every frame

  float movementSpeed = 10, fastMovementSpeed = 100;  ///< m/s
  float lookSpeed = 2;
  // Degrees.
  float rotationX = 0, rotationY = 0, rotationZ = 0;
  float lookXLimit = 45, maxZRotation = 90, rotationStep = 10;
  float zoomSpeed = 5, minFov = 15, maxFov = 60;

  /// Only flight by the joystick minds obstacles.
  bool detectCollision = true;
  float distanceCheck = 0.5f, radiousCheck = 0.2f;  ///< m
  LayerMask cameraLayerMask = 0;

  void IncreaseFov() { Zoom(zoomSpeed); }
  void DecreaseFov() { Zoom(-zoomSpeed); }
  void RotateZPositive() { RollTo(rotationZ + rotationStep); }
  void RotateZNegative() { RollTo(rotationZ - rotationStep); }
  void ResetRotationZ() { RollTo(0); }
  void ApplyRotation() { Owner().SetLocalRotation(Euler(rotationX, rotationY, rotationZ)); }

 protected:
  void OnEnable() override { Owner().SetLocalPosition({}); }
  void OnDisable() override { Owner().SetLocalPosition({}); }
  void OnFrame() override;
  void OnStep() override;

 private:
  void Zoom(float degrees);
  void RollTo(float degrees);
  /// The way to go instead of `direction`: along an obstacle, or nowhere.
  Vec3 Deflected(Vec3 direction) const;
  void Fly(Vec3 direction, float speed);
};

}  // namespace korvo
