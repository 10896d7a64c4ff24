// A ray-cast wheel with its spring, damper and tyre. Its object is the mount: where the wheel's centre is
// when the vehicle stands level. The mount is read every step, so moving it down raises the body, moving it
// 0.12 m or more above its neighbours lifts the wheel clear, and yawing its parent steers it.
#pragma once

#include "platform/physics/Collider.h"

namespace korvo {

/// A wheel's fixed character: its size, its spring and its tyre. Its running state is in Wheel.
struct WheelSettings {
  float radius = 0.52f;           ///< m
  float sag = 0.08f;              ///< m that the spring gives under its load at rest; more is softer
  float bumpTravel = 0.1f;        ///< m above rest, where the bump stop begins
  float dampingRatio = 0.26f;     ///< share of critical
  float friction = 0.9f;          ///< on dry asphalt
  float corneringStiffness = 10;  ///< sideways force over load, per radian of slip
};

class Wheel : public Component {
 public:
  WheelSettings settings;
  int group = 0;  ///< index into the vehicle's groups
  /// A child of the mount that is moved, steered and spun about its X axis.
  Ref<Object> visual;
  /// N m on top of the vehicle's own brakes, during the next step only.
  float brakeTorque = 0;

  /// Degrees, positive to the right.
  float SteerAngle() const { return steerAngle; }
  bool Grounded() const { return grounded; }
  Ground Surface() const { return ground; }
  /// rad/s, positive rolling forwards.
  float Spin() const { return spin; }
  /// N
  float Load() const { return load; }
  /// m/s at which the tread slides over the ground.
  float SlipSpeed() const { return Length(slip); }

 protected:
  void OnFrame() override;

 private:
  friend class Chassis;
  friend class Drivetrain;

  /// Takes in what the last step did, and finds the ground for this one.
  void Sense(Body& body);
  void FindGround();
  /// Takes it out of the simulation for this step.
  void Rest();
  /// Hands this step's spring and tyre forces to the body.
  void Act(Body& body);
  int Support(Body& body) const;
  void Hold(Body& body, float brake);
  void Roll(Body& body, float brake);
  /// Speeds it up by the drive and slows it by the brake, never past a stop.
  void SpinFreely(float brake);
  /// N that the tyre can pass to the ground.
  float Grip() const;
  float Inertia() const;

  // Set by the vehicle before Act.
  float ratedLoad = 0;  ///< N at rest
  float lowered = 1;    ///< 0 on a lifted axle
  float steerAngle = 0;
  float driveTorque = 0;   ///< N m
  float driveInertia = 0;  ///< kg m^2 of the engine as felt here

  bool grounded = false, holding = true;
  Ground ground = Ground::Asphalt;
  Vec3 hub, normal, heading, side;
  float extension = 0;  ///< m below the mount
  float load = 0, spin = 0;
  float turned = 0;         ///< degrees
  Vec2 velocity;            ///< m/s of the hub, sideways and forwards
  Vec2 slip;                ///< m/s of the tread, likewise
  Vec2 flex;                ///< m that a standing tyre is bent, likewise
  int firstRestraint = -1;  ///< the spring; the sideways and the forward force follow it
};

}  // namespace korvo
