// A rigid body, shaped by the colliders on its object and on those descendants that have no body of their
// own. Posing the object or an ancestor teleports it; a body under another body simulates independently.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

/// A force along one line, found together with the joints and contacts so that it is stable however stiff:
/// `damping` times the amount by which the point ends the step slower than `speed`, kept within the limits.
struct Restraint {
  Vec3 point, direction;      ///< in the world; the direction is of unit length
  float speed = 0;            ///< m/s
  float damping = 0;          ///< N s/m
  float least = 0, most = 0;  ///< N
};

class Body : public Component {
 public:
  Body();
  ~Body() override;

  // These may change at any time and take effect at the next step.
  float mass = 1;                             ///< kg
  Vec3 centerOfMass;                          ///< m, local
  float linearDrag = 0, angularDrag = 0.05f;  ///< 1/s
  /// The mass is spread as in a box around the colliders, which is never smaller than this.
  Vec3 leastSize{0.2f};  ///< m
  bool useGravity = true;
  /// Shows the object between steps, so that it moves smoothly at any frame rate.
  bool interpolate = true;
  /// World axes along and about which it cannot move.
  glm::bvec3 freezePosition{false}, freezeRotation{false};

  bool Kinematic() const;
  /// A kinematic body follows its object and pushes others. Switching it on clears the velocities.
  void SetKinematic(bool on);
  Vec3 Velocity() const;  ///< m/s
  void SetVelocity(Vec3 velocity);
  /// Grows whenever the velocity is set rather than simulated.
  uint64_t VelocityStamp() const;
  Vec3 AngularVelocity() const;  ///< rad/s
  void SetAngularVelocity(Vec3 velocity);
  Vec3 VelocityAt(Vec3 worldPoint) const;
  /// N, at the centre of mass; it acts during the next step.
  void AddForce(Vec3 force);
  /// Acts during the next step. After it, RestraintForce gives the force (N) for the number returned here.
  int Restrain(const Restraint& restraint);
  float RestraintForce(int number) const;

  struct State;
  State& Internal() const { return *state; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::unique_ptr<State> state;
};

}  // namespace korvo
