// A function of one variable, drawn through keys.
#pragma once

#include <initializer_list>
#include <vector>

namespace korvo {

class Curve {
 public:
  struct Key {
    float time, value;
  };
  enum class Shape { Straight, Eased };

  Curve() = default;
  /// Keys in rising time, joined by straight lines.
  Curve(std::initializer_list<Key> keys) : keys(keys) {}
  Curve(std::vector<Key> keys, Shape shape) : keys(std::move(keys)), shape(shape) {}
  /// Starts and ends at rest.
  static Curve EaseInOut(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1) {
    return {{{t0, v0}, {t1, v1}}, Shape::Eased};
  }

  /// Holds the end values outside the keys; 0 without keys.
  float Evaluate(float time) const;
  const std::vector<Key>& Keys() const { return keys; }

 private:
  std::vector<Key> keys;
  Shape shape = Shape::Straight;
};

}  // namespace korvo
