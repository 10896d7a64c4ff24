#include "platform/physics/Joint.h"

#include "platform/physics/World.h"

namespace korvo {
namespace {

/// The middle angle of the three must stay under 90 degrees, so it goes to the tightest axis.
RotateOrder OrderFor(const JointAxis (&angular)[3]) {
  auto play = [&](int axis) {
    return angular[axis].low > angular[axis].high ? 360 : angular[axis].high - angular[axis].low;
  };
  if (play(2) <= std::min(play(0), play(1))) return RO_YZX;
  return play(0) <= play(1) ? RO_YXZ : RO_XYZ;
}

btTransform FrameIn(const Body* body, Vec3 anchor, Quat turn) {
  return ToBullet(body ? anchor * body->Owner().WorldScale() - body->Internal().center : anchor, turn);
}

void SetSpring(btGeneric6DofSpring2Constraint& constraint, int index, const JointAxis& axis) {
  constraint.enableSpring(index, axis.spring > 0 || axis.damper > 0);
  constraint.setStiffness(index, axis.spring);
  constraint.setDamping(index, axis.damper);
}

}  // namespace

void Joint::State::BeforeSolve() {
  auto present = [](const Body* body) { return body && body->Internal().inWorld; };
  if (!present(own) || (!toWorld && !present(other))) return;
  btRigidBody& base = other ? other->Internal().rigid : btTypedConstraint::getFixedBody();
  btTransform baseFrame = FrameIn(other, joint.ConnectedAnchor(), otherTurn);
  btTransform ownFrame = FrameIn(own, joint.anchor, {});
  if (!constraint) {
    constraint =
        std::make_unique<btGeneric6DofSpring2Constraint>(base, own->Internal().rigid, baseFrame, ownFrame);
    PhysicsWorld::Get().dynamics->addConstraint(constraint.get(), !joint.collideConnected);
    for (Collider::State* part : own->Internal().colliders) PhysicsWorld::Get().ForgetContacts(*part);
  }
  constraint->setRotationOrder(OrderFor(joint.angular));
  constraint->setFrames(baseFrame, ownFrame);
  for (int axis = 0; axis < 3; ++axis) {
    constraint->setLimit(axis, joint.linear[axis].low, joint.linear[axis].high);
    // Bullet measures the turn the other way round.
    constraint->setLimit(axis + 3, -joint.angular[axis].high * kDegToRad,
                         -joint.angular[axis].low * kDegToRad);
    SetSpring(*constraint, axis, joint.linear[axis]);
    SetSpring(*constraint, axis + 3, joint.angular[axis]);
  }
  base.activate();
  own->Internal().rigid.activate();
}

void Joint::State::Release() {
  if (constraint) PhysicsWorld::Get().dynamics->removeConstraint(constraint.get());
  constraint.reset();
}

Joint::Joint() : state(std::make_unique<State>(*this)) {}
Joint::~Joint() = default;

Vec3 Joint::ConnectedAnchor() const { return state->chosenAnchor.value_or(state->foundAnchor); }
void Joint::SetConnectedAnchor(Vec3 point) { state->chosenAnchor = point; }

void Joint::OnEnable() {
  state->own = Get<Body>();
  state->other = connected;
  state->toWorld = !connected;
  Vec3 point = Owner().ToWorldPoint(anchor);
  Quat rotation = Owner().Rotation();
  state->foundAnchor = connected ? connected->Owner().ToLocalPoint(point) : point;
  if (connected) rotation = Inverse(connected->Owner().Rotation()) * rotation;
  state->otherTurn = restAligned ? Quat() : rotation;
  PhysicsWorld::Get().joints.push_back(state.get());
}

void Joint::OnDisable() {
  state->Release();
  std::erase(PhysicsWorld::Get().joints, state.get());
}

}  // namespace korvo
