#include "platform/physics/Collider.h"

#include "platform/physics/World.h"

namespace korvo {

struct CookedMesh {
  btTriangleMesh triangles;
  std::unique_ptr<btBvhTriangleMeshShape> shape;
};

namespace {

constexpr btScalar kHullMargin = 0.01;  ///< m
constexpr btScalar kLeafSlack = 0.5;    ///< m that a moving collider may stray before its leaf is refitted

/// Makes the Bullet shape for each kind at a scale; null for one with nothing in it.
struct ShapeMaker {
  using Made = std::unique_ptr<btCollisionShape>;
  Vec3 scale;

  Made operator()(const BoxShape& box) const {
    return std::make_unique<btBoxShape>(ToBullet(glm::max(glm::abs(box.size * scale) / 2.f, 1e-3f)));
  }
  Made operator()(const SphereShape& sphere) const {
    return std::make_unique<btSphereShape>(sphere.radius * std::max(Widest(), std::abs(scale.y)));
  }
  Made operator()(const CapsuleShape& capsule) const {
    float radius = capsule.radius * Widest();
    return std::make_unique<btCapsuleShape>(radius,
                                            std::max(0.f, capsule.height * std::abs(scale.y) - 2 * radius));
  }
  Made operator()(const HullShape& hull) const {
    if (hull.points.empty()) return nullptr;
    auto shape = std::make_unique<btConvexHullShape>();
    for (Vec3 point : hull.points) shape->addPoint(ToBullet(point * scale), false);
    shape->setMargin(kHullMargin);
    shape->recalcLocalAabb();
    return shape;
  }
  Made operator()(const MeshShape& mesh) const {
    if (!mesh.cooked) return nullptr;
    return std::make_unique<btScaledBvhTriangleMeshShape>(mesh.cooked->shape.get(), ToBullet(scale));
  }
  float Widest() const { return std::max(std::abs(scale.x), std::abs(scale.z)); }
};

Body::State* BodyAbove(const Collider::State& collider) {
  if (collider.character || std::holds_alternative<MeshShape>(collider.collider.shape)) return nullptr;
  for (Object* object = &collider.collider.Owner(); object; object = object->Parent())
    if (Body* body = object->Get<Body>(); body && body->Internal().inWorld) return &body->Internal();
  return nullptr;
}

/// Built from local poses, so that it does not change when only the body moves.
btTransform PoseIn(const Collider& collider, const Object& frame) {
  Vec3 position = collider.center;
  Quat rotation;
  for (const Object* object = &collider.Owner(); object != &frame; object = object->Parent()) {
    position = object->LocalPosition() + object->LocalRotation() * (object->LocalScale() * position);
    rotation = object->LocalRotation() * rotation;
  }
  return ToBullet(position * frame.WorldScale(), rotation);
}

btTransform WorldPose(const Collider& collider) {
  return ToBullet(collider.Owner().ToWorldPoint(collider.center), collider.Owner().Rotation());
}

}  // namespace

MeshShape MeshShape::From(const MeshPtr& mesh) {
  if (!mesh || mesh->TriangleCount() == 0) return {};
  auto cooked = std::make_shared<CookedMesh>();
  for (const Vertex& vertex : mesh->vertices)
    cooked->triangles.findOrAddVertex(ToBullet(vertex.position), false);
  for (const auto& indices : mesh->slots)
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
      cooked->triangles.addTriangleIndices(indices[i], indices[i + 1], indices[i + 2]);
  cooked->shape = std::make_unique<btBvhTriangleMeshShape>(&cooked->triangles, true);
  return {std::move(cooked)};
}

btDbvtVolume VolumeOf(const btCollisionObject& placed) {
  btVector3 low, high;
  placed.getCollisionShape()->getAabb(placed.getWorldTransform(), low, high);
  return btDbvtVolume::FromMM(low, high);
}

void Collider::State::Join() {
  PhysicsWorld& world = PhysicsWorld::Get();
  Object& object = collider.Owner();
  scale = object.WorldScale();
  shape = std::visit(ShapeMaker{scale}, collider.shape);
  if (!shape) return;
  if (auto* triangles = std::get_if<MeshShape>(&collider.shape)) mesh = triangles->cooked;
  shape->setUserPointer(this);
  placed.setCollisionShape(shape.get());
  placed.setFriction(collider.friction);
  stamp = object.TeleportStamp();
  body = BodyAbove(*this);
  if (body) {
    inBody = PoseIn(collider, body->body.Owner());
    body->colliders.push_back(this);
    body->reshape |= !trigger;
  } else {
    object.WatchPose();
  }
  if (character) world.characters.push_back(this);
  placed.setWorldTransform(body ? body->pose * inBody : WorldPose(collider));

  btDbvtVolume volume = VolumeOf(placed);
  tree = trigger ? &world.triggers : Moving() ? &world.moving : &world.scenery;
  leaf = tree->insert(volume, this);
  if (tree != &world.scenery) return;
  placed.forceActivationState(ISLAND_SLEEPING);
  placed.setBroadphaseHandle(world.broadphase.createProxy(
      volume.Mins(), volume.Maxs(), shape->getShapeType(), &placed, btBroadphaseProxy::StaticFilter,
      btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter, &world.dispatcher));
}

void Collider::State::Leave() {
  if (!tree) return;
  PhysicsWorld& world = PhysicsWorld::Get();
  std::exchange(tree, nullptr)->remove(leaf);
  if (character) std::erase(world.characters, this);
  if (body) {
    std::erase(body->colliders, this);
    body->compound->removeChildShape(shape.get());
    body->reshape |= !trigger;
    body = nullptr;
  }
  if (btBroadphaseProxy* proxy = placed.getBroadphaseHandle()) {
    world.broadphase.destroyProxy(proxy, &world.dispatcher);
    placed.setBroadphaseHandle(nullptr);
  }
}

void Collider::State::Rejoin() {
  if (!tree) return;
  Leave();
  Join();
}

void Collider::State::Follow() {
  if (!tree) return;
  const Object& object = collider.Owner();
  if (uint64_t now = object.TeleportStamp(); std::exchange(stamp, now) != now) {
    if (BodyAbove(*this) != body || Distance(object.WorldScale(), scale) > 1e-4f) return Rejoin();
    if (body && !(PoseIn(collider, body->body.Owner()) == inBody)) return Rejoin();
  }
  if (!body) Place(WorldPose(collider));
}

void Collider::State::Place(const btTransform& pose) {
  placed.setWorldTransform(pose);
  btDbvtVolume volume = VolumeOf(placed);
  if (btBroadphaseProxy* proxy = placed.getBroadphaseHandle()) {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.broadphase.setAabb(proxy, volume.Mins(), volume.Maxs(), &world.dispatcher);
  }
  tree->update(leaf, volume, kLeafSlack);
}

Collider::Collider(Shape shape, Vec3 center)
    : shape(std::move(shape)), center(center), state(std::make_unique<State>(*this)) {}
Collider::~Collider() = default;

bool Collider::IsTrigger() const { return state->trigger; }

Collider& Collider::SetTrigger(bool on) {
  if (on == state->trigger) return *this;
  bool wasIn = state->tree;
  state->Leave();
  state->trigger = on;
  if (wasIn) state->Join();
  return *this;
}

Body* Collider::AttachedBody() const { return state->body ? &state->body->body : nullptr; }

Bounds Collider::WorldBounds() const {
  if (!state->tree) return {};
  btVector3 low, high;
  state->shape->getAabb(WorldPose(*this), low, high);
  return {FromBullet(low), FromBullet(high)};
}

void Collider::OnEnable() {
  state->id = ++PhysicsWorld::Get().lastColliderId;
  state->Join();
}

void Collider::OnDisable() { state->Leave(); }

}  // namespace korvo
