// Private to physics: everything that is in the solid world.
// Scenery is known only to the broadphase and to a query tree, so a step never loops over it.
#pragma once

#include <array>

#include "platform/engine/System.h"
#include "platform/physics/ContactReports.h"
#include "platform/physics/States.h"

namespace korvo {

class PhysicsWorld : public System {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  static PhysicsWorld& Get();

  void BeforeStep() override;
  void Step() override;
  void AfterSteps() override;
  /// Takes over every pose that the game has set.
  void ReadPoses();
  bool MayTouch(const Collider::State& a, const Collider::State& b) const;
  /// Drops the contacts that are remembered for a collider.
  void ForgetContacts(Collider::State& collider);

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  Solver solver;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics;
  /// For queries; each leaf holds a Collider::State.
  btDbvt scenery, moving, triggers;
  std::vector<Body::State*> bodies;  ///< parents before their descendants
  std::vector<Collider::State*> characters;
  std::vector<Joint::State*> joints;
  std::array<LayerMask, 32> ignoredLayers{};
  uint64_t lastColliderId = 0;

 private:
  ContactReports reports;
};

/// Calls `visit` with each collider of a query tree that a search of it turns up.
template <class Visit>
struct LeafVisitor : btDbvt::ICollide {
  explicit LeafVisitor(Visit visit) : visit(std::move(visit)) {}
  using ICollide::Process;
  void Process(const btDbvtNode* leaf) override { visit(*static_cast<Collider::State*>(leaf->data)); }
  Visit visit;
};

btDbvtVolume VolumeOf(const btCollisionObject& placed);

}  // namespace korvo
