#include "platform/dynamics/Steering.h"

#include "platform/core/Math.h"
#include "platform/core/Time.h"

namespace korvo {
namespace {

constexpr float kUndersteer = 0.25f;     ///< degrees lost in the tyres for each m/s^2 of cornering
constexpr float kFullRateShare = 0.45f;  ///< of the lock; with less available, the rate falls in step
constexpr float kUnwindBoost = 1.7f;

}  // namespace

void Steering::Step(float input, float speed, float wheelbase) {
  float geometric = std::atan2(wheelbase * corneringLimit, speed * speed) * kRadToDeg;
  float available = std::min(maxAngle, geometric + kUndersteer * corneringLimit);
  bool leftAlone = !returnToCenter && std::abs(input) < 0.01f;
  float target = Clamp(leftAlone ? angle : input * available, -available, available);
  float rate =
      degreesPerSecondLimit * Clamp01(std::max(available, std::abs(angle)) / (kFullRateShare * maxAngle));
  if ((target - angle) * angle < 0) rate *= kUnwindBoost;
  angle = MoveTowards(angle, target, rate * Time::kStep);
}

}  // namespace korvo
