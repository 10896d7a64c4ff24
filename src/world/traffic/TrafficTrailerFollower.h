// A traffic truck's semi-trailer, placed by geometry: the kingpin on the hitch, the axle trailing on the
// road.
#pragma once

#include <optional>

#include "platform/physics/Physics.h"
#include "platform/traffic/TrafficLights.h"

namespace korvo {

class TrafficTrailerFollower : public Component {
 public:
  struct TrailerWheel {
    Ref<Object> model;    ///< a child of the trailer
    float radius = 0.5f;  ///< m
  };
  using TrailerLight = TrafficLamp;

  Ref<TrafficCarController> truck;  ///< the one above it, unless given
  Ref<Object> hitchPoint, kingpin, rearAxle;
  float maxAngle = 75;  ///< degrees of yaw
  bool alignToGround = true;
  LayerMask groundMask = MaskOf(0);
  float upSmooth = 8;               ///< 1/s
  float rayUp = 1.5f, rayDown = 4;  ///< m
  float fallbackAxleHeight = 0.5f;  ///< m
  bool wheelSuspension = true;
  float maxTravel = 0.15f;  ///< m
  std::vector<TrailerWheel> wheels;
  std::vector<TrailerLight> lights;
  bool crashTruckOnCollision = true;

  void OnCollisionEnter(const Collision& collision) override;

 protected:
  void OnCreate() override;
  void OnEnable() override { initialized = false; }
  void OnLateFrame() override;

 private:
  struct Footing {
    float axleHeight;
    Vec3 up;
  };

  bool ReferencesHold() const;
  void DetachFromPhysics();
  Vec3 TruckHeading() const;
  Vec3 TrailingDirection(Vec3 hitch) const;
  Quat RotationFor(Vec3 axleToHitch) const;
  /// Returns the trailer's up.
  Vec3 SettleAxle(Vec3 hitch, Vec3 direction);
  std::optional<Footing> FootingOfWheels(Vec3 hitch, Vec3 direction);
  std::optional<Footing> FootingOfAxle() const;
  std::optional<RayHit> GroundAt(Vec3 point) const;
  void MoveWheels();

  // In the trailer's space.
  Vec3 kingpinOffset, axleOffset, localHitchToAxle;
  float flatLength = 0, fullLength = 0;  ///< m
  std::vector<Vec3> wheelLocal;

  std::vector<float> wheelGround;  ///< heights; NaN where none was found
  Vec3 axlePos, lastAxlePos, smoothedUp = kUp;
  bool initialized = false;
};

}  // namespace korvo
