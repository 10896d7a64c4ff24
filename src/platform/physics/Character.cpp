#include "platform/physics/Character.h"

#include "platform/physics/Queries.h"

namespace korvo {
namespace {

constexpr float kSkin = 0.01f;  ///< m kept between the capsule and what it touches
constexpr int kMostSlides = 4;

/// The capsule during one move.
class Walk {
 public:
  Walk(Collider::State& self, float reach, float slopeLimit)
      : probe(static_cast<btConvexShape&>(*self.shape), self.placed.getWorldTransform()),
        leastUp(std::cos(slopeLimit * kDegToRad)) {
    btDbvtVolume volume = VolumeOf(probe);
    volume.Expand(ToBullet(Vec3(reach)));
    obstacles = CollidersNear(volume, {.ignore = &self.collider.Owner()});
    std::erase_if(obstacles,
                  [&](Collider::State* other) { return !PhysicsWorld::Get().MayTouch(self, *other); });
  }

  Vec3 Position() const { return FromBullet(probe.getWorldTransform().getOrigin()); }
  void Shift(Vec3 by) { probe.getWorldTransform().getOrigin() += ToBullet(by); }

  /// Steps out of whatever it starts in.
  void Escape() {
    struct : btCollisionWorld::ContactResultCallback {
      const btCollisionObject* self = nullptr;
      btVector3 push{0, 0, 0};
      btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                               const btCollisionObjectWrapper*, int, int) override {
        btScalar depth = -point.getDistance();
        btScalar side = first->getCollisionObject() == self ? 1 : -1;
        if (depth > push.length()) push = point.m_normalWorldOnB * side * (depth + kSkin / 2);
        return 0;
      }
    } deepest;
    deepest.self = &probe;
    for (Collider::State* obstacle : obstacles) {
      deepest.push.setZero();
      PhysicsWorld::Get().dynamics->contactPairTest(&probe, &obstacle->placed, deepest);
      Shift(FromBullet(deepest.push));
    }
  }

  /// Goes straight until something is in the way, and says what.
  std::optional<RayHit> Advance(Vec3 move) {
    Vec3 direction = Normalized(move);
    if (direction == Vec3()) return {};
    std::optional<RayHit> first;
    for (Collider::State* obstacle : obstacles) {
      auto hit = Sweep(probe, move + direction * kSkin, *obstacle);
      if (hit && Dot(hit->normal, direction) < -1e-3f && (!first || hit->distance < first->distance))
        first = hit;
    }
    Shift(first ? direction * std::max(0.f, first->distance - kSkin) : move);
    return first;
  }

  /// Over the ground: up walkable slopes and along walls. True when a wall was met.
  bool Slide(Vec3 move) {
    bool blocked = false;
    for (int i = 0; i < kMostSlides; ++i) {
      Vec3 goal = Position() + move;
      auto hit = Advance(move);
      if (!hit) break;
      bool wall = hit->normal.y < leastUp;
      blocked |= wall;
      move = ProjectOnPlane(goal - Position(), wall ? Normalized(Flat(hit->normal)) : hit->normal);
    }
    return blocked;
  }

  /// Slips off what is too steep to stand on. True when it lands.
  bool Fall(float drop) {
    Vec3 move = kUp * -drop;
    for (int i = 0; i < kMostSlides; ++i) {
      Vec3 goal = Position() + move;
      auto hit = Advance(move);
      if (!hit) break;
      if (Walkable(*hit)) return true;
      move = ProjectOnPlane(goal - Position(), hit->normal);
    }
    return false;
  }

  /// Slides, and where that is blocked tries again from a step higher.
  void Stride(Vec3 move, float stepHeight, float feetBelow) {
    Vec3 start = Position();
    if (!Slide(move) || stepHeight <= 0) return;
    Vec3 plain = Position();
    Shift(start - plain);
    Advance(kUp * stepHeight);
    float raised = Position().y - start.y;
    Slide(move);
    auto landing = Advance(kUp * -raised);
    bool climbed = landing && Walkable(*landing) && landing->point.y - (start.y - feetBelow) <= stepHeight;
    if (!climbed || Dot(Position() - plain, move) <= 0) Shift(plain - Position());
  }

 private:
  /// On an edge the contact's normal slants, so the surface just beyond it decides.
  bool Walkable(const RayHit& hit) const {
    if (hit.normal.y >= leastUp) return true;
    constexpr float kProbe = 0.03f;  ///< m
    Vec3 above = hit.point + (kUp - Normalized(Flat(hit.normal))) * kProbe;
    auto top = Physics::Raycast(above, -kUp, 2 * kProbe);
    return hit.normal.y > 0 && top && top->collider == hit.collider && top->normal.y >= leastUp;
  }

  Probe probe;
  float leastUp;
  std::vector<Collider::State*> obstacles;
};

}  // namespace

void Character::OnEnable() {
  if (!capsule) {
    capsule = Owner().Add<Collider>(CapsuleShape{radius, height}, center);
    capsule->Internal().character = true;
    capsule->Internal().Rejoin();
  }
  capsule->SetEnabled(true);
}

void Character::OnDisable() {
  if (capsule) capsule->SetEnabled(false);
  grounded = false;
  velocity = {};
}

void Character::FitCapsule() {
  auto& shape = std::get<CapsuleShape>(capsule->shape);
  if (shape.radius != radius || shape.height != height || capsule->center != center) {
    shape = {radius, height};
    capsule->center = center;
    capsule->Internal().Rejoin();
  }
  capsule->Internal().Follow();
}

void Character::Move(Vec3 displacement) {
  if (!Live() || !capsule->Live()) return;
  FitCapsule();
  Collider::State& self = capsule->Internal();
  float step = stepHeight * std::abs(self.scale.y);
  Walk walk(self, Length(displacement) + step + 2 * kSkin, slopeLimit);
  Vec3 origin = walk.Position();
  walk.Escape();
  Vec3 start = walk.Position();
  if (displacement.y > 0) walk.Advance(kUp * displacement.y);
  walk.Stride(Flat(displacement), grounded ? step : 0,
              static_cast<float>(VolumeOf(self.placed).Extents().y()));
  grounded = displacement.y <= 0 && walk.Fall(-displacement.y);
  if (Time::Delta() > 0) velocity = (walk.Position() - start) / Time::Delta();
  Owner().SetPosition(Owner().Position() + (walk.Position() - origin));
  self.Follow();
}

}  // namespace korvo
