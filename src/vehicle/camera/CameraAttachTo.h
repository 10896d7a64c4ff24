// The view from the driver's seat.
#pragma once

#include "vehicle/camera/CameraMode.h"

namespace korvo {

class OrbitTouchArea;
class Vehicle;
class VehicleMirrors;

class CameraAttachTo : public CameraMode {
 public:
  Ref<Object> attachTarget;
  Ref<OrbitTouchArea> orbitArea;
  LayerMask occludedLayer = 0;  ///< not drawn from the cab
  bool isEditor = kMouseLook;
  bool menuCamera = false;           ///< lets the head turn further
  float fov = 7;                     ///< mm of focal length
  float m_orbitX = 0, m_orbitY = 0;  ///< degrees to the right and down

  /// The look follows the steering while it is left alone.
  bool steeringOrbit = false;
  float transitionDuration = 1;  ///< s

  // Leaning out of the window when looking far to the left.
  bool enableWindowSideLook = true;
  float sideLookTriggerX = -55, sideLookYawExtra = -25;  ///< degrees
  Vec3 sideLookOffset{-0.4f, 0, -0.2f};                  ///< m
  float sideLookLerpSpeed = 5;                           ///< 1/s

  void Initialize(Object& camera) override;
  void EnterMode(Object& camera, Object* target, Vec3 targetOffset) override;
  void TickMode(Object& camera, Object* target, Vec3 targetOffset, float z) override;
  void ExitMode(Object& camera, Object* target, Vec3 targetOffset) override;
  void ResetCamera() { m_orbitX = m_orbitY = 0; }
  void UpdateSteeringOrbit();

 private:
  static constexpr double doubleTapTime = 0.3;  ///< s

  bool Held() const;
  void LookAround();
  void HearFromInside(bool inside);
  void ShowMirrors(bool shown);

  Ref<Vehicle> _vc;
  Ref<VehicleMirrors> _vm;
  LayerMask originalCullingMask = kAllLayers;
  double lastTapTime = 0;       ///< s on the real clock
  double orbitReleaseTime = 0;  ///< s
  Vec3 currentOffset;
  float extraYaw = 0, zz = 0;  ///< degrees
};

}  // namespace korvo
