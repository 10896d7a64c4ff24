/*
 * Keeps a Bullet rigid body in step with a scene object. The pose held here is that of the
 * object's origin, while Bullet works from the centre of mass, so the code converts between the
 * two wherever they meet. BeforeSolve hands Bullet the mass, shape, forces and frozen axes for a
 * step, and AfterSolve takes the resulting pose back and shows it. A kinematic body runs the other
 * way: the object's pose drives it, and its velocity comes from how far it moved.
 */
#include "platform/physics/Body.h"

#include "platform/physics/Physics.h"
#include "platform/physics/World.h"

namespace korvo {
namespace {

constexpr btScalar kSleepSpeed = 0.05;         ///< m/s and rad/s
constexpr btScalar kLongestKinematicMove = 2;  ///< m in one step; anything longer pushes nothing

// Gives 1 for a free axis and 0 for a frozen one, to multiply velocities by.
btVector3 Unfrozen(glm::bvec3 frozen) { return btVector3(!frozen.x, !frozen.y, !frozen.z); }

// The inertia of a solid box about its centre: 12 kg measuring 1 x 2 x 3 m gives (4 + 9, 1 + 9, 1
// + 4) = (13, 10, 5).
btVector3 BoxInertia(btScalar mass, const btVector3& size) {
  btVector3 squared = size * size;
  return btVector3(squared.y() + squared.z(), squared.x() + squared.z(), squared.x() + squared.y()) *
         (mass / 12);
}

}  // namespace

Body::State::State(Body& body)
    : body(body),
      compound(std::make_unique<btCompoundShape>()),
      rigid(1, nullptr, compound.get()),
      restraints(rigid) {
  pose = lastPose = btTransform::getIdentity();
  rigid.setUserPointer(this);
  rigid.setSleepingThresholds(kSleepSpeed, kSleepSpeed);
}

// Takes over a pose set on the object from outside the simulation. Velocities are left as they
// are.
void Body::State::ReadTeleport() {
  const Object& object = body.Owner();
  uint64_t stamp = kinematic ? object.PoseStamp() : object.TeleportStamp();
  if (stamp <= teleportStamp) return;
  teleportStamp = stamp;
  pose = PoseOf(object);
  // A dynamic body must not be drawn gliding across the jump. A kinematic one keeps its last pose,
  // since BeforeSolve derives its velocity from the difference.
  if (!kinematic) lastPose = pose;
  rigid.setCenterOfMassTransform(btTransform(pose.getBasis(), WorldCenter()));
  rigid.activate(true);
  PlaceColliders();
}

// Brings Bullet up to date with the public mass, centre and size fields, and rebuilds the shape
// when reshape is set or the centre has moved. With nothing changed it returns early and does not
// wake the body.
void Body::State::Refit() {
  reshape |= center != body.centerOfMass;
  if (!reshape && mass == body.mass && leastSize == body.leastSize) return;
  btDiscreteDynamicsWorld& world = *PhysicsWorld::Get().dynamics;
  center = body.centerOfMass;
  mass = body.mass;
  leastSize = body.leastSize;
  if (reshape) {
    // Taken out of the world before its shape is replaced, so that Bullet drops the contacts and
    // bounds it holds for the old one.
    world.removeRigidBody(&rigid);
    compound = std::make_unique<btCompoundShape>();
    for (Collider::State* part : colliders) {
      if (part->trigger) continue;
      // Parts are shifted so that the centre of mass is the compound's origin: with a centre at y
      // = -0.5, a part at y = 1 goes to 1.5.
      btTransform place(part->inBody.getBasis(), part->inBody.getOrigin() - ToBullet(center));
      compound->addChildShape(place, part->shape.get());
      // Bullet holds one friction per rigid body, so the last solid collider in the list decides
      // it.
      rigid.setFriction(part->collider.friction);
    }
    rigid.setCollisionShape(compound.get());
    rigid.setWorldTransform(btTransform(pose.getBasis(), WorldCenter()));
  }
  btVector3 low, high;
  compound->getAabb(btTransform::getIdentity(), low, high);
  btVector3 size = high - low;
  // The least size keeps a thin or empty shape from having almost no inertia.
  size.setMax(ToBullet(leastSize));
  // Bullet takes a mass of 0 as immovable, so a dynamic body gets at least a gram.
  btScalar solvedMass = kinematic ? 0 : std::max(mass, 1e-3f);
  rigid.setMassProps(solvedMass, BoxInertia(solvedMass, size));
  // Must follow setMassProps, which marks a body of zero mass as static; this leaves a kinematic
  // one with the kinematic flag alone.
  rigid.setCollisionFlags(kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
  rigid.updateInertiaTensor();
  // Added back only now, because Bullet picks the default collision group from the flags set
  // above.
  if (std::exchange(reshape, false)) world.addRigidBody(&rigid);
  rigid.activate(true);
}

void Body::State::ApplyFrozenAxes() {
  btVector3 linear = Unfrozen(body.freezePosition), angular = Unfrozen(body.freezeRotation);
  if (linear != rigid.getLinearFactor() || angular != rigid.getAngularFactor()) rigid.activate();
  rigid.setLinearFactor(linear);
  rigid.setAngularFactor(angular);
  // The factors only scale what forces and impulses add, so speed already held along a frozen axis
  // is removed here.
  rigid.setLinearVelocity(rigid.getLinearVelocity() * linear);
  rigid.setAngularVelocity(rigid.getAngularVelocity() * angular);
}

void Body::State::BeforeSolve() {
  Refit();
  restraints.forces.clear();
  if (kinematic) {
    btVector3 linear(0, 0, 0), angular(0, 0, 0);
    // A longer move counts as a teleport and gives zero velocity, so it does not fling what it
    // touches.
    if (!(pose == lastPose) && pose.getOrigin().distance(lastPose.getOrigin()) < kLongestKinematicMove)
      btTransformUtil::calculateVelocity(lastPose, pose, Time::kStep, linear, angular);
    rigid.setLinearVelocity(linear);
    rigid.setAngularVelocity(angular);
    restraints.pending.clear();
  } else {
    ApplyFrozenAxes();
    // Dividing slows the body without ever reversing it, however large the drag: where drag times
    // step is 0.25, 1 / 1.25 = 80% of the speed is left.
    rigid.setLinearVelocity(rigid.getLinearVelocity() / (1 + body.linearDrag * Time::kStep));
    rigid.setAngularVelocity(rigid.getAngularVelocity() / (1 + body.angularDrag * Time::kStep));
    // Tested before gravity is added; otherwise gravity would wake a resting body every step.
    if (!force.isZero() || !restraints.pending.empty()) rigid.activate();
    if (body.useGravity) force.setY(force.y() - mass * Physics::kGravity);
    rigid.applyCentralForce(force);
  }
  force.setZero();
  // The force just applied is not in this velocity yet, as Bullet turns forces into speed while it
  // steps.
  velocityBefore = rigid.getLinearVelocity();
}

void Body::State::AfterSolve() {
  restraints.pending.clear();
  lastPose = pose;
  moved = !kinematic && rigid.isActive();
  if (moved) {
    ApplyFrozenAxes();  // the gyroscopic term ignores them
    // Undoes the shift to the centre of mass: unrotated, with a centre at y = -0.5, a rigid body
    // at y = 2 puts the object at 2.5.
    pose = rigid.getWorldTransform() * btTransform(btMatrix3x3::getIdentity(), -ToBullet(center));
    PlaceColliders();
    showsTruePose = false;
  }
  Show(1);
}

void Body::State::PlaceColliders() {
  for (Collider::State* part : colliders) part->Place(pose * part->inBody);
}

// Shows the object part of the way from the last step's pose to this one's. A fraction of 1, or a
// body that did not move, gives the true pose, which is skipped if the object already has it and
// its stamp is unchanged.
void Body::State::Show(float fraction) {
  Object& object = body.Owner();
  bool truePose = fraction >= 1 || !moved;
  if (kinematic || (truePose && showsTruePose && object.PoseStamp() == shownStamp)) return;
  Quat rotation = FromBullet(pose.getRotation());
  object.SetSimulatedPose(
      FromBullet(lastPose.getOrigin().lerp(pose.getOrigin(), fraction)),
      truePose ? rotation : Slerp(FromBullet(lastPose.getRotation()), rotation, fraction));
  showsTruePose = truePose;
  shownStamp = object.PoseStamp();
}

Body::Body() : state(std::make_unique<State>(*this)) {}
Body::~Body() = default;

void Body::OnEnable() {
  PhysicsWorld& world = PhysicsWorld::Get();
  state->depth = 0;
  for (Object* above = Owner().Parent(); above; above = above->Parent()) ++state->depth;
  // Keeps bodies sorted by depth, so a parent's body comes before those below it.
  world.bodies.insert(std::ranges::upper_bound(world.bodies, state->depth, {}, &State::depth), state.get());
  state->inWorld = state->reshape = true;
  state->pose = state->lastPose = PoseOf(Owner());
  state->teleportStamp = Owner().PoseStamp();
  for (Collider* collider : Owner().GetAllInChildren<Collider>()) collider->Internal().Rejoin();
  state->Refit();
  world.dynamics->addConstraint(&state->restraints);
}

void Body::OnDisable() {
  PhysicsWorld& world = PhysicsWorld::Get();
  // Joints holding this body at either end are released while its rigid body is still in the
  // world.
  for (Joint::State* joint : world.joints)
    if (joint->own == this || joint->other == this) joint->Release();
  world.dynamics->removeConstraint(&state->restraints);
  world.dynamics->removeRigidBody(&state->rigid);
  std::erase(world.bodies, state.get());
  state->inWorld = false;
  state->restraints.pending.clear();
  while (!state->colliders.empty()) state->colliders.back()->Rejoin();
}

bool Body::Kinematic() const { return state->kinematic; }

void Body::SetKinematic(bool on) {
  if (on == state->kinematic) return;
  // Done before the switch, because the mode decides which of the object's stamps is compared.
  if (state->inWorld) state->ReadTeleport();
  state->kinematic = on;
  state->reshape = true;
  // Movement from before the switch must not count as kinematic velocity.
  state->lastPose = state->pose;
  state->rigid.setLinearVelocity({0, 0, 0});
  state->rigid.setAngularVelocity({0, 0, 0});
}

Vec3 Body::Velocity() const { return FromBullet(state->rigid.getLinearVelocity()); }
// Counts the SetVelocity calls that took effect; angular changes are not counted.
uint64_t Body::VelocityStamp() const { return state->velocityStamp; }
Vec3 Body::AngularVelocity() const { return FromBullet(state->rigid.getAngularVelocity()); }

void Body::SetVelocity(Vec3 velocity) {
  if (state->kinematic) return;
  ++state->velocityStamp;
  state->rigid.setLinearVelocity(ToBullet(velocity));
  state->rigid.activate();
}

void Body::SetAngularVelocity(Vec3 velocity) {
  if (state->kinematic) return;
  state->rigid.setAngularVelocity(ToBullet(velocity));
  state->rigid.activate();
}

Vec3 Body::VelocityAt(Vec3 worldPoint) const {
  if (state->inWorld) state->ReadTeleport();
  // Bullet wants the offset from the centre of mass in world axes. Turning at (0, 2, 0) rad/s, a
  // point 3 m along z gains 6 m/s along x.
  return FromBullet(state->rigid.getVelocityInLocalPoint(ToBullet(worldPoint) - state->WorldCenter()));
}

// Adds up until the next BeforeSolve, which applies the sum and clears it; a kinematic body drops
// it.
void Body::AddForce(Vec3 force) { state->force += ToBullet(force); }

// The number returned is valid for the coming solve only, as the list is emptied after it.
int Body::Restrain(const Restraint& restraint) {
  state->restraints.pending.push_back(restraint);
  return static_cast<int>(state->restraints.pending.size()) - 1;
}

float Body::RestraintForce(int number) const {
  const std::vector<float>& forces = state->restraints.forces;
  // A negative number becomes a huge one in the cast, so it also gives 0.
  return static_cast<size_t>(number) < forces.size() ? forces[number] : 0;
}

}  // namespace korvo
