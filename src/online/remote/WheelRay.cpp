/*
 * Places wheels from rest positions stored in the frame of a reference object, so they follow the
 * body. FirstSetup collects the wheels and fills the poses, then Step takes the pose chosen by
 * `mola`, casts one ray for each wheel and sets its position and rotation. CapturePose and
 * LoadPose re-read the wheels and copy positions between scene and pose. `wheels`, the poses and a
 * trailer's `wheelsRoot` are matched by index, so their orders must agree.
 */
#include "online/remote/WheelRay.h"

#include <cmath>

#include "garage/wheels/VisualWheel.h"
#include "platform/physics/Physics.h"
#include "shell/Layers.h"

namespace korvo {

const SuspensionRaycastSystem::Result& SuspensionRaycastSystem::Cast(Vec3 origin, Vec3 direction,
                                                                     float minDistance, float maxDistance,
                                                                     LayerMask mask, bool triggers) {
  // Callers get a reference to this one object, so the next Cast overwrites it; copy whatever must
  // last longer.
  static Result result;  // the main thread's only
  std::optional<RayHit> hit =
      Physics::Raycast(origin, direction, maxDistance, {.layers = mask, .triggers = triggers});
  if (!hit) {
    result = {.hasHit = false, .distance = maxDistance, .point = origin + direction * maxDistance};
  } else {
    // Only the distance is clamped; `point` stays where the ray struck.
    result = {.hasHit = true,
              .distance = std::clamp(hit->distance, minDistance, maxDistance),
              .point = hit->point,
              .normal = hit->normal,
              .collider = hit->collider};
  }
  return result;
}

void WheelRay::ReadWheels() {
  wheels.clear();
  if (!root) return;
  for (VisualWheel* wheel : root->GetAllInChildren<VisualWheel>(Search::All)) wheels.emplace_back(wheel);
}

const Object* WheelRay::ReferenceOf(size_t wheel) const {
  // A trailer wheel beyond the end of `wheelsRoot` has no reference: captures then store its world
  // position, and Step leaves it alone.
  if (trailer) return wheel < wheelsRoot.size() ? wheelsRoot[wheel].Get() : nullptr;
  return root.Get();
}

void WheelRay::FirstSetup(Object& representation) {
  root = representation;
  groundMask = MaskOf(Layers::kDefault, Layers::kRoad);
  ReadWheels();
  if (wheels.empty()) return;
  std::vector<Vec3> rest;
  for (size_t i = 0; i < wheels.size(); ++i) {
    const Object* reference = ReferenceOf(i);
    Vec3 position = wheels[i]->Owner().Position();
    rest.push_back(reference ? reference->ToLocalPoint(position) : position);
  }
  // A pose that already has one entry per wheel is kept. With six wheels, a pose of six stays as
  // it is and an empty one gets the current positions.
  for (std::vector<Vec3>* pose : {&startpos1, &startpos2, &startpos3})
    if (pose->size() != wheels.size()) *pose = rest;
}

std::vector<Vec3>* WheelRay::Pose(int pose) {
  switch (pose) {
    case 1:
      return &startpos1;
    case 2:
      return &startpos2;
    case 3:
      return &startpos3;
    default:
      return nullptr;
  }
}

void WheelRay::CapturePose(int pose) {
  ReadWheels();
  std::vector<Vec3>* target = Pose(pose);
  if (!target) return;
  target->clear();
  for (size_t i = 0; i < wheels.size(); ++i) {
    const Object* reference = ReferenceOf(i);
    Vec3 position = wheels[i]->Owner().Position();
    target->push_back(reference ? reference->ToLocalPoint(position) : position);
  }
}

void WheelRay::LoadPose(int pose) {
  ReadWheels();
  std::vector<Vec3>* source = Pose(pose);
  if (!source) return;
  // Stops at the shorter list, so a wheel without a saved entry stays where it is.
  for (size_t i = 0; i < wheels.size() && i < source->size(); ++i)
    if (const Object* reference = ReferenceOf(i))
      wheels[i]->Owner().SetPosition(reference->ToWorldPoint((*source)[i]));
}

void WheelRay::Step(float speed, float steer, float step) {
  // 57.29578 converts radians to degrees: speed 1 over a step of 0.02 s adds about 5.73 degrees.
  // Taking the remainder first keeps the angle small, so float precision does not fade over a long
  // drive.
  AxleAngle = std::fmod(AxleAngle, 360.f) + speed * 5 * 57.29578f * step;
  const std::vector<Vec3>* pose = mola == 3   ? &startpos3
                                  : mola == 2 ? &startpos2
                                  : mola == 1 ? &startpos1
                                              : nullptr;
  if (!pose) return;
  for (size_t i = 0; i < wheels.size(); ++i) {
    VisualWheel* wheel = wheels[i];
    const Object* reference = ReferenceOf(i);
    if (!wheel || !reference || i >= pose->size()) continue;
    RaycastWheel(*wheel, (*pose)[i], *reference);
    bool steered = wheel->front && (steeredAxles.empty() || steeredAxles.contains(wheel->eixo));
    wheel->Owner().SetLocalRotation(Euler(AxleAngle, steered ? steer : 0, 0));
  }
}

void WheelRay::RaycastWheel(VisualWheel& wheel, Vec3 rest, const Object& reference) {
  Vec3 origin = reference.ToWorldPoint(rest);
  Vec3 up = reference.Up();
  const auto& hit = SuspensionRaycastSystem::Cast(origin, -up, minHeight, maxHeight, groundMask);
  // The wheel's centre rests one radius above the ground. With radius 0.52, ground at 0.70 lowers
  // the wheel by 0.18, and ground at 0.40 gives 0, since a wheel never rises above its rest pose.
  // No hit counts as 0.84, so the wheel hangs 0.32 down.
  float drop = std::max(hit.distance - radius, 0.f);
  wheel.Owner().SetPosition(origin - up * drop);
}

}  // namespace korvo
