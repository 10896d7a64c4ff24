// The view from outside, which swings round behind the truck and backs off to clear its trailer.
#pragma once

#include "vehicle/camera/CameraMode.h"

namespace korvo {

class OrbitTouchArea;

class CameraMouseOrbit : public CameraMode {
 public:
  Ref<OrbitTouchArea> orbitArea;
  LayerMask collisionLayers = 0;
  bool orbit = true;        ///< off, the camera is left where it is
  bool cameraMenu = false;  ///< in the garage: the lowest pitch rises faster with the distance
  bool isEditor = kMouseLook;
  float focalLength = 12;  ///< mm
  float nearClip = 1;      ///< m

  // Angles are in degrees: X is the yaw from behind the truck and Y the pitch.
  float initialX = 0, initialY = 15;
  float m_orbitX = 0, m_orbitY = 15;  ///< wanted
  float minVerticalAngleInitial = -20, minVerticalAngle = -20, maxVerticalAngle = 80;
  float horizontalSpeed = 5, verticalSpeed = 2.5f;  ///< read at Initialize
  float orbitDamping = 4;                           ///< 1/s

  float distance = 10;  ///< m, wanted; an obstacle shortens it
  float minDistance = 5, maxDistance = 50;
  float distanceSpeed = 10, distanceDamping = 4;
  float m_orbitDistance = 0;  ///< m, now

  Ref<Object> trailer;
  bool isTrailerAttached = false;
  float trailerMinDistance = 15;  ///< m
  float _distance = 0;            ///< m added for the trailer

  void Initialize(Object& camera) override;
  void TickMode(Object& camera, Object* target, Vec3 targetOffset, float z) override;
  void SetTrailer();
  void ForgetTrailer();
  void SnapDistance() { m_orbitDistance = distance + _distance; }

 private:
  void ReadMouse();
  void ReadFingers();
  void Turn(Vec2 drag);
  void AllowForTrailer(const Object& camera);
  Vec3 AvoidObstacles(Vec3 from, Vec3 wanted);

  float _horizontalSpeed = 0, _verticalSpeed = 0;
  float x = 0, y = 15;  ///< the smoothed angles
  float wantedYawRotationAngle = 0, orjYlimit = 0;
  Quat CurrentRotation;
};

/// m above its target that the orbit looks past.
inline constexpr float kOrbitLift = 1.2f;

}  // namespace korvo
