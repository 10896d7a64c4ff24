// Vectors, rotations and small numeric helpers.
// Space is left-handed: metres, X right, Y up, Z forward. Angles are in degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

namespace korvo {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  ///< Quat() is the identity
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kKmhPerMps = 3.6f;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

inline float Clamp(float value, float low, float high) {
  return value < low ? low : value > high ? high : value;
}
inline float Clamp01(float value) { return Clamp(value, 0, 1); }
/// `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}
inline float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
/// Where `value` lies between the two ends, 0..1; 0 when the ends are equal.
inline float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// 3t^2 - 2t^3 of the clamped `t`.
inline float Smooth(float t) {
  t = Clamp01(t);
  return t * t * (3 - 2 * t);
}
/// 1 for zero and above, otherwise -1.
inline float Sign(float value) { return value >= 0 ? 1.f : -1.f; }
/// Wraps into 0..length.
inline float Repeat(float value, float length) {
  return Clamp(value - std::floor(value / length) * length, 0, length);
}
bool Approximately(float a, float b);
/// Halves go to even; values beyond int saturate and NaN gives 0.
int RoundToInt(double value);
/// Towards zero; values beyond int saturate and NaN gives 0.
int TruncateToInt(double value);
/// The shortest signed turn between two angles, -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// A critically damped approach that arrives in about `smoothTime`; `velocity` is its state.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float dt);
/// Smooth repeatable noise, 0..1, with features about one unit wide.
float Noise(float x, float y);

inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float Distance(Vec2 a, Vec2 b) { return glm::length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return glm::length(a - b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
/// Zero for a vector too short to have a direction.
inline Vec3 Normalized(Vec3 v) {
  float length = Length(v);
  return length > 1e-6f ? v / length : Vec3();
}
inline Vec2 Normalized(Vec2 v) {
  float length = Length(v);
  return length > 1e-6f ? v / length : Vec2();
}
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
float Angle(Vec3 a, Vec3 b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

Quat AngleAxis(float degrees, Vec3 axis);
/// Roll about Z, then pitch about X (positive looks down), then yaw about Y (positive turns right).
Quat Euler(float pitch, float yaw, float roll);
inline Quat Euler(Vec3 angles) { return Euler(angles.x, angles.y, angles.z); }
/// Pitch, yaw and roll, each 0..360. Straight up or down the roll reads 0.
Vec3 EulerOf(Quat rotation);
/// The identity when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);
Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));

struct Pose {
  Vec3 position;
  Quat rotation;
};

/// An axis-aligned box; a default one is empty.
struct Bounds {
  Vec3 min{1e30f};
  Vec3 max{-1e30f};

  bool Empty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  void Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  void Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }
  bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
  Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace korvo
