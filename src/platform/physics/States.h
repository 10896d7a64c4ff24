// Private to physics: what stands behind each component on the Bullet side.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Solver.h"

namespace korvo {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return btQuaternion(q.x, q.y, q.z, q.w).normalized(); }
inline btTransform ToBullet(Vec3 position, Quat rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
inline Quat FromBullet(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform PoseOf(const Object& object) { return ToBullet(object.Position(), object.Rotation()); }

struct Collider::State {
  explicit State(Collider& collider) : collider(collider) {}

  /// Enters the world as whatever it is now: scenery, part of a body, a trigger or a character's capsule.
  void Join();
  void Leave();
  void Rejoin();
  /// Follows a move of its object relative to its body, or in the world when it has none.
  void Follow();
  void Place(const btTransform& pose);
  bool Moving() const { return body || character; }
  /// What it counts as one with: its body, or else itself.
  const void* Unit() const { return body ? static_cast<const void*>(body) : this; }

  Collider& collider;
  uint64_t id = 0;  ///< anew at each enabling; orders the callbacks
  bool trigger = false, character = false;
  Body::State* body = nullptr;
  std::shared_ptr<const CookedMesh> mesh;
  std::unique_ptr<btCollisionShape> shape;
  btCollisionObject placed;  ///< the shape in the world; solid only for scenery
  btTransform inBody;        ///< in the frame of the body's object
  Vec3 scale;
  uint64_t stamp = 0;
  btDbvt* tree = nullptr;  ///< set while it is in the world
  btDbvtNode* leaf = nullptr;
  std::vector<Ref<Collider>> ignored;
};

struct Body::State {
  explicit State(Body& body);

  /// Takes over a pose that the game gave the object.
  void ReadTeleport();
  /// Brings the shape up to date with the colliders and the mass.
  void Refit();
  void BeforeSolve();
  void AfterSolve();
  void PlaceColliders();
  /// Poses the object `fraction` of the way through the last step.
  void Show(float fraction);
  btVector3 WorldCenter() const { return pose * ToBullet(center); }
  void ApplyFrozenAxes();

  Body& body;
  std::unique_ptr<btCompoundShape> compound;
  btRigidBody rigid;
  RestraintSet restraints;
  std::vector<Collider::State*> colliders;
  std::vector<Ref<Body>> ignored;
  btTransform pose, lastPose;  ///< of the object, after and before the last step
  btVector3 force{0, 0, 0};
  btVector3 velocityBefore{0, 0, 0};
  Vec3 center, leastSize;  ///< as last fitted
  float mass = 0;
  uint64_t teleportStamp = 0, shownStamp = 0, velocityStamp = 0;
  int depth = 0;
  bool inWorld = false, kinematic = false, reshape = true, moved = false, showsTruePose = true;
};

struct Joint::State {
  explicit State(Joint& joint) : joint(joint) {}

  /// Keeps a constraint in the world for as long as both bodies are, with the joint's present settings.
  void BeforeSolve();
  void Release();

  Joint& joint;
  Ref<Body> own, other;
  bool toWorld = false;
  std::optional<Vec3> chosenAnchor;
  Vec3 foundAnchor;
  Quat otherTurn;  ///< the rest pose, in the other body's frame
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
};

}  // namespace korvo
