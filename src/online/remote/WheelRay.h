// The wheels of another player's truck or trailer, which has no physics: each step they roll by the body's
// movement, the steered ones turn by the owner's steering angle, and each drops from its rest pose onto the
// ground that one ray finds below it.
#pragma once

#include <set>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/scene/Object.h"

namespace korvo {

class Collider;
class VisualWheel;

/// One downward ray for a wheel, with a single-hit result kept in one place.
namespace SuspensionRaycastSystem {
struct Result {
  bool hasHit = false;
  float distance = 0;  ///< m, clamped to the cast's range
  Vec3 point, normal = kUp;
  Collider* collider = nullptr;
};
/// Without a hit: the maximum distance, the point there and an upward normal.
const Result& Cast(Vec3 origin, Vec3 direction, float minDistance, float maxDistance, LayerMask mask,
                   bool triggers = false);
}  // namespace SuspensionRaycastSystem

class WheelRay {
 public:
  static constexpr float minHeight = 0;
  float maxHeight = 0.84f;  ///< m
  float radius = 0.52f;     ///< m
  int mola = 1;             ///< the rest pose: 1, 2 or 3
  LayerMask groundMask = 0;
  /// Each wheel is cast from its own entry of `wheelsRoot`.
  bool trailer = false;
  std::vector<Ref<Object>> wheelsRoot;
  /// The axles whose `front` wheels follow the steering; empty lets every `front` wheel steer.
  std::set<uint8_t> steeredAxles;

  std::vector<Ref<VisualWheel>> wheels;
  /// Rest positions by wheel, in the frame of the wheel's reference.
  std::vector<Vec3> startpos1, startpos2, startpos3;
  Ref<Object> root;
  float AxleAngle = 0;  ///< degrees

  void FirstSetup(Object& representation);
  /// One physics step: `speed` is the receiver's wheel-turn measure, `steer` in degrees.
  void Step(float speed, float steer, float step = Time::kStep);
  void RaycastWheel(VisualWheel& wheel, Vec3 rest, const Object& reference);
  void SetMola(int value) { mola = ClampMola(value); }
  void CapturePose(int pose);
  void LoadPose(int pose);

  /// 1..3.
  static int ClampMola(int value) { return value < 2 ? 1 : value > 3 ? 3 : value; }

 private:
  void ReadWheels();
  const Object* ReferenceOf(size_t wheel) const;
  std::vector<Vec3>* Pose(int pose);
};

}  // namespace korvo
