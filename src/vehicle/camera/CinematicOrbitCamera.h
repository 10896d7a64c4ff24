// While enabled it takes the camera rig and frames the truck from the front, swaying gently. The view can be
// dragged a little, and springs back.
#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace korvo {

class Camera;
class OrbitTouchArea;
class VehicleCameraController;

class CinematicOrbitCamera : public Component {
 public:
  Ref<VehicleCameraController> vehicleCamera;  ///< the one on this object when left empty
  Ref<OrbitTouchArea> touchArea;               ///< without it, any press beside the controls drags

  Ref<Object> manualTarget;
  bool autoFindTarget = true;
  std::string playerTag = "Player", pivotPath = "CameraPos/2";
  float searchInterval = 0.25f;  ///< s

  Vec3 lookOffset{0, 1.2f, 0};                                             ///< m
  float distance = 9;                                                      ///< m
  float basePitch = 8, startYaw = 180;                                     ///< degrees
  float yawFollowDamping = 3, positionDamping = 10, rotationDamping = 12;  ///< 1/s
  float swayYawAmount = 3.5f, swayPitchAmount = 1.2f, swaySpeed = 0.25f;   ///< degrees and rad/s
  float bobAmount = 0.12f, bobSpeed = 0.7f;                                ///< m and rad/s
  float focalLength = 5, nearClip = 0.1f;                                  ///< mm and m

  // Dragging.
  float sensitivityX = 0.2f, sensitivityY = 0.12f;  ///< degrees a pixel
  float mouseMultiplier = 14;
  bool invertY = false, normalizeByScreenHeight = true;
  float maxYaw = 55, minPitch = -18, maxPitch = 30;  ///< degrees
  float springStiffness = 10, springDamping = 5.5f, dragSpringFactor = 0.25f, inertia = 0.85f;
  float returnDelay = 0.25f;  ///< s

  float handoffDuration = 1;                             ///< s
  float gameplayFocalLength = 12, gameplayNearClip = 1;  ///< mm and m
  bool seedGameplayDistance = true;

  void OnTruckSpawn(Object& truck);
  void Init(Object& playerTransform) { OnTruckSpawn(playerTransform); }
  void SetTarget(Object* t);
  /// Glides to where the orbit camera would be, and gives the rig back.
  void HandoffToGameplay();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  struct Framing {
    Vec3 pivot;
    float yaw = 0, pitch = 0, distance = 0;
  };

  void SetLens(float focal, float near);
  void ResolveTarget();
  static bool IsPointerOverUI();
  std::optional<Vec2> Drag() const;
  void ReadInput(float dt);
  void UpdateSpring(float dt);
  void ClampOffsets();
  void ApplyPose();
  Routine Glide();
  Framing GetGameplayPose(Vec3 fallbackPosition) const;
  void FinishHandoff();

  Ref<Object> target;
  Ref<Camera> cam;
  Vec2 offset, velocity;  ///< of the drag: yaw and pitch in degrees, and degrees/s
  Framing current;
  float baseYaw = 0, swaySeed = 0;
  double nextSearchTime = 0, releaseTime = -999;  ///< s
  bool dragging = false, snapNextFrame = false;
  TaskHandle handingOff;
};

}  // namespace korvo
