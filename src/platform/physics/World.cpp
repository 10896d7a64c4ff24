/*
 * Owns the Bullet world and drives each step in a fixed order: take over poses that the game set,
 * prepare bodies and then joints, solve, read the bodies back, deliver the reports. BeforeStep
 * puts objects at their true poses, and AfterSteps gives interpolating bodies a pose between the
 * last two steps. Get and the shape filter go through one global instance, so they work only while
 * a PhysicsWorld exists.
 */
#include "platform/physics/World.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"

namespace korvo {
namespace {

constexpr int kSolverIterations = 40;  ///< enough to carry a push through a light dolly between two trailers

PhysicsWorld* instance = nullptr;

class Dynamics : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  /// Bodies work out their own kinematic velocities, since they can tell a teleport from a move.
  void saveKinematicState(btScalar) override {}
};

// Filters single child shapes inside compounds, as two bodies may touch through some of their
// colliders but not others. A shape without a collider behind it is let through.
bool ShapesMayTouch(const btCollisionShape* a, const btCollisionShape* b) {
  auto* first = static_cast<const Collider::State*>(a->getUserPointer());
  auto* second = static_cast<const Collider::State*>(b->getUserPointer());
  return !first || !second || instance->MayTouch(*first, *second);
}

template <class T>
bool Lists(const std::vector<Ref<T>>& list, const T& item) {
  return std::ranges::any_of(list, [&](const Ref<T>& entry) { return entry.Get() == &item; });
}

}  // namespace

std::unique_ptr<System> MakePhysicsSystem() { return std::make_unique<PhysicsWorld>(); }

PhysicsWorld::PhysicsWorld()
    : dynamics(std::make_unique<Dynamics>(&dispatcher, &broadphase, &solver, &configuration)) {
  instance = this;
  // These callbacks are global to Bullet, not set per world.
  gCompoundChildShapePairCallback = gCompoundCompoundChildShapePairCallback = ShapesMayTouch;
  dynamics->setGravity({0, 0, 0});
  btContactSolverInfo& info = dynamics->getSolverInfo();
  info.m_numIterations = kSolverIterations;
  info.m_leastSquaresResidualThreshold = 1e-12;
  info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
  // Overlapping bodies are moved apart without being thrown apart.
  info.m_splitImpulsePenetrationThreshold = -0.005;
}

PhysicsWorld::~PhysicsWorld() {
  Object::TakeMoved();
  instance = nullptr;
}

PhysicsWorld& PhysicsWorld::Get() { return *instance; }

void PhysicsWorld::BeforeStep() {
  // Show poses the objects, so every pose from the game is read first, before any could be
  // overwritten.
  for (Body::State* body : bodies) body->ReadTeleport();
  for (Body::State* body : bodies) body->Show(1);
}

void PhysicsWorld::Step() {
  ReadPoses();
  for (Body::State* body : bodies) body->BeforeSolve();
  for (Joint::State* joint : joints) joint->BeforeSolve();
  // Zero substeps makes Bullet advance by exactly this one step, without its own clock or
  // interpolation.
  dynamics->stepSimulation(Time::kStep, 0);
  for (Body::State* body : bodies) body->AfterSolve();
  reports.Deliver();
}

void PhysicsWorld::AfterSteps() {
  ReadPoses();
  for (Body::State* body : bodies) body->Show(body->body.interpolate ? Time::StepFraction() : 1);
}

void PhysicsWorld::ReadPoses() {
  for (Object* object : Object::TakeMoved()) {
    if (!object) continue;
    for (Component* component : object->Components())
      if (auto* collider = dynamic_cast<Collider*>(component)) collider->Internal().Follow();
  }
  // Colliders are walked from the back, so one that drops out of the list in its own Follow shifts
  // only entries already visited.
  for (Body::State* body : bodies) {
    body->ReadTeleport();
    // Following can move a collider to another body.
    for (size_t i = body->colliders.size(); i-- > 0;) body->colliders[i]->Follow();
  }
}

// Reads only a's mask and lists, which suffices because the ignore functions record each pair on
// both sides.
bool PhysicsWorld::MayTouch(const Collider::State& a, const Collider::State& b) const {
  if (ignoredLayers[a.collider.Owner().layer] & MaskOf(b.collider.Owner().layer)) return false;
  if (a.body && b.body && Lists(a.body->ignored, b.body->body)) return false;
  return !Lists(a.ignored, b.collider);
}

void PhysicsWorld::ForgetContacts(Collider::State& collider) {
  // Contacts of a collider on a body belong to the whole rigid body, so those of its sibling
  // colliders are dropped too.
  btCollisionObject& solid = collider.body ? collider.body->rigid : collider.placed;
  if (btBroadphaseProxy* proxy = solid.getBroadphaseHandle())
    broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &dispatcher);
  // A sleeping body would otherwise go on resting on something that it may now fall through.
  solid.activate();
}

}  // namespace korvo
