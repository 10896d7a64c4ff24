/*
 * Couples the trailer to its truck by a joint and puts it back in place when it is enabled again.
 * OnStart leads to CreateJoint, which notes the trailer's local pose before building the joint,
 * and OnEnable later restores that pose. Until a coupling has got that far, OnEnable leaves the
 * trailer where it is.
 */
#include "world/traffic/TrafficTrailer.h"

#include "platform/core/Log.h"

namespace korvo {

void TrafficTrailer::OnStart() {
  if (!truckHook || !trailerHook)
    return Log::Error("🚨 Ponto de engate do caminhão ou trailer não está definido!");
  CreateJoint();
}

void TrafficTrailer::CreateJoint() {
  constexpr float kSpring = 1000, kDamper = 50;
  if (!truckHook || !trailerHook)
    return Log::Error("🚨 Pontos de engate não definidos! Use 'Criar Pontos de Engate' primeiro.");
  RemoveJoint();
  // A hook is usually a bare child of the truck.
  Body* truck = truckHook->GetInParents<Body>();
  if (!truck) return Log::Error("🚨 O ponto de engate do caminhão não pertence a um corpo rígido!");
  coupledAt = Pose{Owner().LocalPosition(), Owner().LocalRotation()};
  Assemble([&] {
    Owner().GetOrAdd<Body>();
    joint = Owner().Add<Joint>();
    joint->connected = truck;
    // The joint belongs to the trailer, so the hook's world position is brought into the trailer's
    // space.
    joint->anchor = Owner().ToLocalPoint(trailerHook->Position());
    joint->restAligned = true;
    if (useConfigurableJoint)
      std::ranges::fill(joint->angular, JointAxis::Within(swingLimit, kSpring, kDamper));
  });
  Log::Info("✅ Trailer engatado ao caminhão!");
}

void TrafficTrailer::OnEnable() {
  // Before the joint wakes, since it takes its frame from the poses.
  if (!coupledAt) return;
  Owner().SetLocalPosition(coupledAt->position);
  Owner().SetLocalRotation(coupledAt->rotation);
  if (auto* body = Get<Body>()) {
    // Speed left from before it was disabled would tug at the joint in the new place.
    body->SetVelocity({});
    body->SetAngularVelocity({});
  }
}

void TrafficTrailer::RemoveJoint() {
  if (!joint) return;
  // Clearing the field first makes a second call stop at the check above.
  std::exchange(joint, nullptr)->Destroy();
  Log::Info("🔧 Trailer desengatado!");
}

void TrafficTrailer::CreateHooks() {
  if (!truckHook) {
    Object* parent = Owner().Parent();
    truckHook = parent ? parent->AddChild("Truck Hook") : Object::Create("Truck Hook");
    truckHook->SetPosition(Owner().Position() - Owner().Forward() * 2.f);
  }
  if (!trailerHook) trailerHook = Owner().AddChild("Trailer Hook", kForward * 1.5f);
  Log::Info("✅ Pontos de engate criados!");
}

}  // namespace korvo
