// Object, continued: its pose under the parent and in the world, and the stamps that tell physics it moved.
#include <glm/matrix.hpp>

#include <utility>

#include "platform/scene/Object.h"

namespace korvo {

// Holds Refs rather than pointers, as a listed object may be destroyed before TakeMoved collects
// it.
static std::vector<Ref<Object>> movedObjects;

std::vector<Ref<Object>> Object::TakeMoved() { return std::exchange(movedObjects, {}); }

// Stopping early relies on a rule that WorldMatrix keeps: an object is never up to date under a
// stale parent.
void Object::Invalidate() {
  // Under a stale object everything is stale already.
  if (worldStale) return;
  worldStale = true;
  // Reached only on the change from fresh to stale, so an object that moves repeatedly is listed
  // once until its matrix is read again.
  if (watched) movedObjects.emplace_back(this);
  for (const auto& child : children) child->Invalidate();
}

void Object::Moved(bool teleport) {
  // One counter serves all objects, which makes stamps comparable along a chain. With a parent at
  // 7 and a child at 5 PoseStamp gives 7, and the child's next move gives at least 8; separate
  // counters could hide that move behind the parent's larger number.
  static uint64_t lastStamp = 0;
  poseStamp = ++lastStamp;
  if (teleport) teleportStamp = poseStamp;
  Invalidate();
}

uint64_t Object::PoseStamp() const { return parent ? std::max(poseStamp, parent->PoseStamp()) : poseStamp; }

uint64_t Object::PoseStampUnder(const Object& ancestor) const {
  uint64_t stamp = 0;
  for (const Object* object = this; object; object = object->parent) {
    // Tested before the ancestor's own stamp is counted, so its moves do not show; asked about
    // itself, an object answers 0.
    if (object == &ancestor) return stamp;
    stamp = std::max(stamp, object->poseStamp);
  }
  return UINT64_MAX;
}

uint64_t Object::TeleportStamp() const {
  return parent ? std::max(teleportStamp, parent->TeleportStamp()) : teleportStamp;
}

const Mat4& Object::WorldMatrix() const {
  if (!worldStale) return worldMatrix;
  worldMatrix = Compose(localPosition, localRotation, localScale);
  worldRotation = localRotation;
  if (parent) {
    // This call also refreshes the parent's worldRotation, which the next line reads directly, so
    // the order matters.
    worldMatrix = parent->WorldMatrix() * worldMatrix;
    worldRotation = parent->worldRotation * localRotation;
  }
  worldStale = false;
  ++matrixStamp;
  return worldMatrix;
}

Quat Object::Rotation() const {
  // Called for its side effect of bringing worldRotation up to date.
  WorldMatrix();
  return worldRotation;
}

Vec3 Object::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

Vec3 Object::ToLocalPoint(Vec3 world) const {
  // Subtracting first keeps millimetres exact several kilometres from the origin.
  glm::mat3 axes(WorldMatrix());
  // A zero scale on some axis leaves the matrix without an inverse; the answer is then the zero
  // vector.
  return glm::determinant(axes) == 0 ? Vec3() : glm::inverse(axes) * (world - Position());
}

void Object::SetLocalPosition(Vec3 position) {
  localPosition = position;
  Moved(true);
}

void Object::SetLocalRotation(Quat rotation) {
  // Keeps rounding errors from building up over many calls to Rotate.
  localRotation = glm::normalize(rotation);
  Moved(true);
}

void Object::SetLocalScale(Vec3 scale) {
  localScale = scale;
  Moved(true);
}

void Object::SetPosition(Vec3 position) {
  SetLocalPosition(parent ? parent->ToLocalPoint(position) : position);
}

void Object::SetRotation(Quat rotation) {
  SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

// Writes the local fields only, so the caller must call Moved afterwards or the cached matrix and
// the stamps stay old.
void Object::WriteWorldPose(Vec3 position, Quat rotation) {
  localPosition = parent ? parent->ToLocalPoint(position) : position;
  localRotation = glm::normalize(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void Object::SetPose(Vec3 position, Quat rotation) {
  WriteWorldPose(position, rotation);
  Moved(true);
}

void Object::SetSimulatedPose(Vec3 position, Quat rotation) {
  WriteWorldPose(position, rotation);
  // PoseStamp grows but TeleportStamp does not, so physics does not take its own result for a
  // teleport. A watched object can still appear in TakeMoved.
  Moved(false);
}

void Object::LookAt(Vec3 point, Vec3 up) {
  // At the object's own position there is no direction to face, so the rotation is kept.
  if (point != Position()) SetRotation(LookRotation(point - Position(), up));
}

}  // namespace korvo
