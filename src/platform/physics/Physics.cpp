/*
 * Answers ray, sweep and overlap questions in two stages: a walk of the world's query trees finds
 * the colliders that pass the filter and whose bounds may be met, then an exact test against each
 * placed shape decides. Rays go through CastRay; sphere and box queries go through CollidersNear
 * and then Sweep or Overlapping. The trees are read as they stand, so a pose set since the last
 * ReadPoses goes unseen until SyncPoses runs. The ignore functions ask nothing: they edit the
 * lists and masks that PhysicsWorld::MayTouch reads.
 */
#include "platform/physics/Physics.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "platform/physics/Queries.h"

namespace korvo {
namespace {

constexpr float kLongestCast = 1e5f;  ///< m, which an endless one is cut to

// Looks at the collider's own object, not its body's, so parts of one body can be filtered apart
// by layer.
bool Passes(const Collider::State& state, const QueryFilter& filter) {
  const Object& object = state.collider.Owner();
  return (filter.layers & MaskOf(object.layer)) && !(filter.ignore && object.IsUnder(*filter.ignore));
}

/// `search` walks one tree with a visitor; `visit` gets the colliders found that pass the filter.
template <class Walk, class Visit>
void SearchTrees(const QueryFilter& filter, Walk search, Visit visit) {
  PhysicsWorld& world = PhysicsWorld::Get();
  LeafVisitor visitor([&](Collider::State& state) {
    if (Passes(state, filter)) visit(state);
  });
  // The triggers flag is separate from sceneryOnly: with both set, the scenery and the triggers
  // are searched and only the moving tree is left out.
  search(world.scenery, visitor);
  if (!filter.sceneryOnly) search(world.moving, visitor);
  if (filter.triggers) search(world.triggers, visitor);
}

/// Bullet's iterative test leaves noise in the distance and the normal, which a standing wheel would feel.
void CastAtBox(const btVector3& from, const btVector3& to, const btCollisionObject& box,
               btCollisionWorld::ClosestRayResultCallback& result) {
  const btTransform& pose = box.getWorldTransform();
  btVector3 half = static_cast<const btBoxShape*>(box.getCollisionShape())->getHalfExtentsWithMargin();
  // In the box's own frame its faces are square to the axes, so each axis bounds the ray by two
  // parallel planes. With half 1, start -3 and travel 10 on one axis, the ray enters at fraction
  // 0.2 and leaves at 0.4; it hits if the latest entry comes before the earliest exit.
  btVector3 start = pose.invXform(from), travel = pose.invXform(to) - start;
  // Starting below 0 makes a ray that begins inside the box end with a negative entry, which is
  // rejected below. Starting the exit at 1 rejects boxes that lie beyond the end of the ray.
  btScalar enter = -1, leave = 1;
  int face = 0;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these two planes never crosses them, and the division would be by zero. It
    // misses if it runs outside them; otherwise this axis sets no bound.
    if (travel[axis] == 0) {
      if (std::abs(start[axis]) > half[axis]) return;
      continue;
    }
    btScalar side = std::copysign(half[axis], travel[axis]);
    if (btScalar near = (-side - start[axis]) / travel[axis]; near > enter) {
      enter = near;
      face = axis;
    }
    leave = std::min(leave, (side - start[axis]) / travel[axis]);
  }
  if (enter < 0 || enter > leave) return;
  result.m_collisionObject = &box;
  result.m_closestHitFraction = enter;
  // The column is the entered face's axis in world space, turned to point against the travel.
  result.m_hitNormalWorld = pose.getBasis().getColumn(face) * (travel[face] > 0 ? -1 : 1);
}

template <class Visit>
void CastRay(Vec3 origin, Vec3 direction, float distance, const QueryFilter& filter, Visit visit) {
  // Unit length makes the hit fraction times the distance come out in metres.
  direction = Normalized(direction);
  distance = std::min(distance, kLongestCast);
  // The negated test also turns away a NaN distance, which std::min hands through from its first
  // argument.
  if (direction == Vec3() || !(distance > 0)) return;
  btVector3 from = ToBullet(origin), to = from + ToBullet(direction) * distance;
  auto walk = [&](btDbvt& tree, btDbvt::ICollide& visitor) {
    btDbvt::rayTest(tree.m_root, from, to, visitor);
  };
  SearchTrees(filter, walk, [&](Collider::State& state) {
    // A fresh result for each collider keeps a near hit from hiding those behind it, which
    // RaycastAll needs.
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    const btMatrix3x3& unturned = btMatrix3x3::getIdentity();
    if (state.shape->getShapeType() == BOX_SHAPE_PROXYTYPE)
      CastAtBox(from, to, state.placed, result);
    else
      btCollisionWorld::rayTestSingle(btTransform(unturned, from), btTransform(unturned, to), &state.placed,
                                      state.shape.get(), state.placed.getWorldTransform(), result);
    if (!result.hasHit()) return;
    // The hit point is worked out from the fraction because CastAtBox does not fill in a point.
    btScalar fraction = result.m_closestHitFraction;
    visit(RayHit{&state.collider, FromBullet(from.lerp(to, fraction)), FromBullet(result.m_hitNormalWorld),
                 static_cast<float>(fraction * distance)});
  });
}

// On equal distances the hit found first stays.
void KeepNearest(std::optional<RayHit>& nearest, const RayHit& hit) {
  if (!nearest || hit.distance < nearest->distance) nearest = hit;
}

std::vector<Collider*> OverlapsOf(Probe probe, const QueryFilter& filter) {
  std::vector<Collider*> found;
  for (Collider::State* state : CollidersNear(VolumeOf(probe), filter))
    if (Overlapping(probe, state->placed)) found.push_back(&state->collider);
  return found;
}

template <class T>
void SetListed(std::vector<Ref<T>>& list, T& item, bool listed) {
  // Erasing before adding keeps one entry at most however often a pair is set, and clears out
  // references that have gone null.
  std::erase_if(list, [&](const Ref<T>& entry) { return !entry || entry == &item; });
  if (listed) list.emplace_back(item);
}

}  // namespace

// Compares bounds only, so callers still need an exact test on what it returns.
std::vector<Collider::State*> CollidersNear(const btDbvtVolume& volume, const QueryFilter& filter) {
  std::vector<Collider::State*> found;
  SearchTrees(
      filter, [&](btDbvt& tree, btDbvt::ICollide& visitor) { tree.collideTV(tree.m_root, volume, visitor); },
      [&](Collider::State& state) { found.push_back(&state); });
  return found;
}

bool Overlapping(btCollisionObject& a, btCollisionObject& b) {
  if (!Intersect(VolumeOf(a), VolumeOf(b))) return false;
  // GJK measures between the shapes' cores, without their margins, so the margins are added back
  // here. For spheres the margin is the radius: radii 0.5 and 0.4 with centres 0.8 apart overlap,
  // since 0.8 is less than 0.9. Distance returns false when the cores themselves meet, and that
  // counts as an overlap too.
  if (b.getCollisionShape()->isConvex()) {
    auto* first = static_cast<const btConvexShape*>(a.getCollisionShape());
    auto* second = static_cast<const btConvexShape*>(b.getCollisionShape());
    btGjkEpaSolver2::sResults result;
    bool coresApart = btGjkEpaSolver2::Distance(first, a.getWorldTransform(), second, b.getWorldTransform(),
                                                {1, 0, 0}, result);
    return !coresApart || result.distance < first->getMargin() + second->getMargin();
  }
  struct : btCollisionWorld::ContactResultCallback {
    bool touching = false;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      // Bullet may report a point while there is still a gap, so only a distance of zero or less
      // counts as touching.
      touching |= point.getDistance() <= 0;
      return 0;
    }
  } result;
  PhysicsWorld::Get().dynamics->contactPairTest(&a, &b, result);
  return result.touching;
}

// The probe slides without turning, as both ends share its basis. The hit's distance is how far
// the probe travels, not how far away the hit point is: fraction 0.25 of a 4 m move gives 1 m.
std::optional<RayHit> Sweep(const Probe& probe, Vec3 move, Collider::State& collider) {
  const btTransform& from = probe.getWorldTransform();
  btTransform to(from.getBasis(), from.getOrigin() + ToBullet(move));
  btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
  btCollisionWorld::objectQuerySingle(static_cast<const btConvexShape*>(probe.getCollisionShape()), from, to,
                                      &collider.placed, collider.shape.get(),
                                      collider.placed.getWorldTransform(), result, 0);
  if (!result.hasHit()) return {};
  return RayHit{&collider.collider, FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld),
                static_cast<float>(result.m_closestHitFraction) * Length(move)};
}

namespace Physics {

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float distance, QueryFilter filter) {
  std::optional<RayHit> nearest;
  CastRay(origin, direction, distance, filter, [&](const RayHit& hit) { KeepNearest(nearest, hit); });
  return nearest;
}

std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float distance, QueryFilter filter) {
  std::vector<RayHit> hits;
  CastRay(origin, direction, distance, filter, [&](const RayHit& hit) { hits.push_back(hit); });
  // Hits at equal distances keep the order in which they were found.
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::optional<RayHit> Linecast(Vec3 from, Vec3 to, QueryFilter filter) {
  return Raycast(from, to - from, Distance(from, to), filter);
}

std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance,
                                 QueryFilter filter) {
  Vec3 move = Normalized(direction) * std::min(distance, kLongestCast);
  btSphereShape sphere(radius);
  Probe probe(sphere, ToBullet(origin, {}));
  btDbvtVolume swept = VolumeOf(probe);
  // Stretches the sphere's bounds along the move, so that the tree search covers the whole path
  // and not just its start.
  swept.SignedExpand(ToBullet(move));
  std::optional<RayHit> nearest;
  // A sweep can report a shape that the sphere already overlaps at its start, hence the second
  // test. It comes last so that only colliders that were hit pay for it.
  for (Collider::State* state : CollidersNear(swept, filter))
    if (auto hit = Sweep(probe, move, *state); hit && !Overlapping(probe, state->placed))
      KeepNearest(nearest, *hit);
  return nearest;
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, QueryFilter filter) {
  btSphereShape sphere(radius);
  return OverlapsOf({sphere, ToBullet(center, {})}, filter);
}

std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, QueryFilter filter) {
  btBoxShape box(ToBullet(glm::abs(halfSize)));
  return OverlapsOf({box, ToBullet(center, rotation)}, filter);
}

// Written on both sides because MayTouch reads the lists of its first argument only. Contacts
// already remembered would outlast the change, so they are dropped.
void IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  SetListed(a.Internal().ignored, b, ignore);
  SetListed(b.Internal().ignored, a, ignore);
  PhysicsWorld::Get().ForgetContacts(a.Internal());
}

void IgnoreCollision(Body& a, Body& b, bool ignore) {
  SetListed(a.Internal().ignored, b, ignore);
  SetListed(b.Internal().ignored, a, ignore);
  // Each contact between the two bodies also belongs to a, so clearing a's side is enough.
  for (Collider::State* part : a.Internal().colliders) PhysicsWorld::Get().ForgetContacts(*part);
}

void IgnoreLayers(int a, int b, bool ignore) {
  // Both directions are set, to keep the table symmetric. A layer outside 0 to 31 makes at() throw
  // std::out_of_range.
  auto& masks = PhysicsWorld::Get().ignoredLayers;
  for (auto [layer, other] : {std::pair(a, b), std::pair(b, a)})
    masks.at(layer) = ignore ? masks.at(layer) | MaskOf(other) : masks.at(layer) & ~MaskOf(other);
}

void SyncPoses() { PhysicsWorld::Get().ReadPoses(); }

}  // namespace Physics
}  // namespace korvo
