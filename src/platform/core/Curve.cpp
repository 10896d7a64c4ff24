/*
 * Finds the first key later than the asked time and blends towards it from the key before.
 */
#include "platform/core/Curve.h"

#include "platform/core/Math.h"

namespace korvo {

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
  if (next == keys.begin()) return next->value;
  if (next == keys.end()) return keys.back().value;
  // This key is not later than the asked time and the next one is, so the span is never zero.
  const Key& last = *(next - 1);
  float t = InverseLerp(last.time, next->time, time);
  return Lerp(last.value, next->value, shape == Shape::Eased ? Smooth(t) : t);
}

}  // namespace korvo
