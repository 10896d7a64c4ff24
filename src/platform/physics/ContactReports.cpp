#include "platform/physics/ContactReports.h"

#include "platform/physics/Queries.h"
#include "platform/physics/World.h"

namespace korvo {
namespace {

constexpr btScalar kTouchingGap = 0.005;  ///< m

bool InWorld(const Collider* collider) { return collider && collider->Internal().tree; }

/// Calls the components of the collider's object and of its body's.
template <class Call>
void Tell(Ref<Collider> collider, Ref<Collider> other, Call call) {
  if (!collider || !other) return;
  std::vector<Component*> listeners = collider->Owner().Components();
  if (Body* body = collider->AttachedBody(); body && &body->Owner() != &collider->Owner())
    for (Component* component : body->Owner().Components()) listeners.push_back(component);
  for (Component* component : listeners) Guarded([&] { call(*component, *other); });
}

/// Both sides hear of an event that was still true when its turn came, whatever the first does about it.
template <class Call>
void TellBoth(const Ref<Collider>& a, const Ref<Collider>& b, Call call) {
  if (!InWorld(a) || !InWorld(b)) return;
  Tell(a, b, call);
  Tell(b, a, call);
}

struct Side {
  Collider::State* collider = nullptr;
  Vec3 velocity;
};

Side SideOf(const btCollisionObject& object, int child) {
  const btCollisionShape* shape = object.getCollisionShape();
  auto* body = static_cast<const Body::State*>(object.getUserPointer());
  if (!body) return {static_cast<Collider::State*>(shape->getUserPointer())};
  if (body->compound->getNumChildShapes() == 0) return {};
  shape = body->compound->getChildShape(std::clamp(child, 0, body->compound->getNumChildShapes() - 1));
  return {static_cast<Collider::State*>(shape->getUserPointer()), FromBullet(body->velocityBefore)};
}

}  // namespace

void ContactReports::Deliver() {
  ReportCollisions();
  ReportTriggers();
}

ContactReports::Overlaps ContactReports::FindOverlaps() {
  PhysicsWorld& world = PhysicsWorld::Get();
  Overlaps found;
  auto search = [&](Collider::State& visitor) {
    LeafVisitor test([&](Collider::State& trigger) {
      std::pair<uint64_t, uint64_t> key = std::minmax(trigger.id, visitor.id);
      if (trigger.Unit() == visitor.Unit() || !world.MayTouch(trigger, visitor)) return;
      if (Overlapping(visitor.placed, trigger.placed))
        found.try_emplace(key, Overlap{trigger.collider, visitor.collider});
    });
    world.triggers.collideTV(world.triggers.m_root, visitor.leaf->volume, test);
  };
  for (Body::State* body : world.bodies)
    for (Collider::State* part : body->colliders) search(*part);
  for (Collider::State* capsule : world.characters) {
    search(*capsule);
    // The triggers that a character carries are on no body, but meet other triggers all the same.
    for (Collider* carried : capsule->collider.Owner().GetAllInChildren<Collider>()) {
      Collider::State& state = carried->Internal();
      if (state.tree && state.trigger && !state.body && state.shape->isConvex()) search(state);
    }
  }
  return found;
}

void ContactReports::ReportTriggers() {
  Overlaps before = std::exchange(overlaps, FindOverlaps());
  for (const auto& [key, overlap] : before) {
    if (overlaps.contains(key) || !overlap.trigger || !overlap.visitor) continue;
    // One that was switched off and on again has a new number, and has not left.
    if (key != std::pair<uint64_t, uint64_t>(
                   std::minmax(overlap.trigger->Internal().id, overlap.visitor->Internal().id)))
      continue;
    TellBoth(overlap.trigger, overlap.visitor,
             [](Component& to, Collider& other) { to.OnTriggerExit(other); });
  }
  std::set<std::pair<const void*, const void*>> stayed;
  for (const auto& [key, overlap] : overlaps) {
    if (!before.contains(key))
      TellBoth(overlap.trigger, overlap.visitor,
               [](Component& to, Collider& other) { to.OnTriggerEnter(other); });
    if (stayed.emplace(overlap.trigger.Get(), overlap.visitor->Internal().Unit()).second)
      TellBoth(overlap.trigger, overlap.visitor,
               [](Component& to, Collider& other) { to.OnTriggerStay(other); });
  }
}

void ContactReports::ReportCollisions() {
  struct Impact {
    Ref<Collider> a, b;
    Vec3 point, normal, velocity;  ///< the normal points at a; the velocity is b's as seen from a
  };
  std::vector<Impact> impacts;
  auto before = std::exchange(touching, {});
  btCollisionDispatcher& dispatcher = PhysicsWorld::Get().dispatcher;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    std::pair<const void*, const void*> key =
        std::minmax<const void*>({manifold.getBody0(), manifold.getBody1()});
    bool known = before.contains(key);
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      if (!known && point.getDistance() > kTouchingGap && point.getAppliedImpulse() <= 0) continue;
      if (!touching.insert(key).second || known) break;
      Side a = SideOf(*manifold.getBody0(), point.m_index0), b = SideOf(*manifold.getBody1(), point.m_index1);
      if (a.collider && b.collider)
        impacts.push_back({a.collider->collider, b.collider->collider,
                           FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB),
                           b.velocity - a.velocity});
    }
  }
  for (const Impact& impact : impacts) {
    TellBoth(impact.a, impact.b, [&](Component& to, Collider& other) {
      float side = &other == impact.b ? 1 : -1;
      to.OnCollisionEnter({other, impact.point, impact.normal * side, impact.velocity * side});
    });
  }
}

}  // namespace korvo
