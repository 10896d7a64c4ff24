// Questions about the solid world. A cast does not see colliders that it starts inside.
#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Object.h"

namespace korvo {

class Body;
class Collider;

struct RayHit {
  Collider* collider = nullptr;
  Vec3 point, normal;
  float distance = 0;  ///< m
};

struct QueryFilter {
  LayerMask layers = kAllLayers;
  bool triggers = false;
  const Object* ignore = nullptr;  ///< with everything under it
  bool sceneryOnly = false;        ///< leaves out bodies and characters
};

namespace Physics {

inline constexpr float kGravity = 9.81f;  ///< m/s^2

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float distance, QueryFilter filter = {});
/// One hit for each collider, nearest first.
std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float distance, QueryFilter filter = {});
std::optional<RayHit> Linecast(Vec3 from, Vec3 to, QueryFilter filter = {});
std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance,
                                 QueryFilter filter = {});
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, QueryFilter filter = {});
std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, QueryFilter filter = {});

void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
void IgnoreCollision(Body& a, Body& b, bool ignore = true);
void IgnoreLayers(int a, int b, bool ignore = true);
/// Makes queries see the objects that were posed since the last step.
void SyncPoses();

}  // namespace Physics
}  // namespace korvo
