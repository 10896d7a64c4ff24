// Private to physics: searches with any convex shape.
#pragma once

#include "platform/physics/Physics.h"
#include "platform/physics/World.h"

namespace korvo {

/// A convex shape at a pose, for the length of one query.
struct Probe : btCollisionObject {
  Probe(btConvexShape& shape, const btTransform& pose) {
    setCollisionShape(&shape);
    setWorldTransform(pose);
  }
};

/// The colliders that pass the filter and whose bounds may touch the volume.
std::vector<Collider::State*> CollidersNear(const btDbvtVolume& volume, const QueryFilter& filter);
/// `a` must be convex.
bool Overlapping(btCollisionObject& a, btCollisionObject& b);
/// Where the probe first meets the collider on its way along `move`.
std::optional<RayHit> Sweep(const Probe& probe, Vec3 move, Collider::State& collider);

}  // namespace korvo
