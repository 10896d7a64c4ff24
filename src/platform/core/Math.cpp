/*
 * Computes blends, angles, rotations and noise without stored state; SmoothDamp alone writes to an
 * argument, its caller's velocity. FromToRotation and Euler build on AngleAxis, and LookRotation
 * falls back on FromToRotation. Normalized turns a direction that is too short into exactly zero,
 * which the rotation builders test for.
 */
#include "platform/core/Math.h"

#include <climits>
#include <glm/gtc/quaternion.hpp>

namespace korvo {
namespace {

float LatticeValue(int x, int y) {
  uint32_t hash = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u;
  hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
  hash = (hash ^ hash >> 12) * 0x297A2D39u;
  // The top 24 bits fit a float exactly, and dividing by their maximum gives 0..1 with both ends
  // included.
  return static_cast<float>(hash >> 8) / 0xFFFFFF;
}

// Expects a unit vector. X serves unless `v` lies within about 26 degrees of it, where the cross
// product would shrink towards zero.
Vec3 AnyPerpendicular(Vec3 v) { return Normalized(Cross(std::abs(v.x) < 0.9f ? kRight : kUp, v)); }

float InTurn(float radians) {
  float degrees = Repeat(radians * kRadToDeg, 360);
  // A tiny negative angle, such as -0.00001, wraps to 360 in float and must read as 0.
  return degrees > 359.9999f ? 0 : degrees;
}

}  // namespace

bool Approximately(float a, float b) {
  // The tolerance is relative: 1000 and 1000.0005 match, as 0.0005 is below 0.001.
  return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
}

int TruncateToInt(double value) {
  // NaN is tested first because clamp lets it through and its cast to int is undefined.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
  // -20.
  float delta = Repeat(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float dt) {
  float omega = 2 / std::max(smoothTime, 1e-4f);
  // This solves the spring exactly instead of stepping it, so a long `dt` cannot make it overshoot
  // through instability.
  float decay = std::exp(-omega * dt);
  float offset = from - to;
  float drift = (velocity + offset * omega) * dt;
  velocity = (velocity - drift * omega) * decay;
  return to + (offset + drift) * decay;
}

float Noise(float x, float y) {
  // Floor, not a cast, so that -0.5 falls in cell -1 and the noise runs on smoothly across zero.
  float floorX = std::floor(x), floorY = std::floor(y);
  int cellX = static_cast<int>(floorX), cellY = static_cast<int>(floorY);
  float u = Smooth(x - floorX);
  return Lerp(Lerp(LatticeValue(cellX, cellY), LatticeValue(cellX + 1, cellY), u),
              Lerp(LatticeValue(cellX, cellY + 1), LatticeValue(cellX + 1, cellY + 1), u),
              Smooth(y - floorY));
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
  Vec3 unit = Normalized(normal);
  return v - unit * Dot(v, unit);
}

// atan2 needs no unit vectors. Adding 0 turns a dot product of -0 into +0, so a zero vector gives
// 0 rather than 180.
float Angle(Vec3 a, Vec3 b) { return std::atan2(Length(Cross(a, b)), Dot(a, b) + 0.f) * kRadToDeg; }

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
  Vec3 unit = Normalized(axis);
  return unit == Vec3() ? Quat() : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat Euler(float pitch, float yaw, float roll) {
  return AngleAxis(yaw, kUp) * AngleAxis(pitch, kRight) * AngleAxis(roll, kForward);
}

Vec3 EulerOf(Quat rotation) {
  glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
  Vec3 right = axes[0], up = axes[1], forward = axes[2];
  // The cosine of the pitch. It also scales right.y and up.y, which near zero can no longer tell
  // the roll.
  float level = std::hypot(forward.x, forward.z);
  // Looking straight up or down, yaw and roll turn about the same axis.
  if (level < 5e-4f) return {forward.y > 0 ? 270 : 90, InTurn(std::atan2(-right.z, right.x)), 0};
  // A pitch of 30 looks down, with forward.y at -0.5, hence the minus.
  return {InTurn(std::atan2(-forward.y, level)), InTurn(std::atan2(forward.x, forward.z)),
          InTurn(std::atan2(right.y, up.y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == Vec3()) return {};
  Vec3 right = Normalized(Cross(up, forward));
  // `up` runs along `forward`, so it cannot settle the roll.
  if (right == Vec3()) return FromToRotation(kForward, forward);
  return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  Vec3 axis = Normalized(Cross(from, to));
  // Parallel vectors have no axis of their own; for opposite ones any perpendicular gives a valid
  // half turn.
  return AngleAxis(Angle(from, to), axis == Vec3() ? AnyPerpendicular(from) : axis);
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float Angle(Quat a, Quat b) {
  Quat turn = Inverse(a) * b;
  // A quaternion and its negative are the same rotation; the absolute value picks the shorter
  // turn, 0..180.
  return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  float angle = Angle(from, to);
  return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  glm::mat3 axes = glm::mat3_cast(rotation);
  // Scaling the columns applies scale first, then rotation, then position.
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  if (Empty()) return {};
  Vec3 center = matrix * Vec4(Center(), 1), half = Size() * 0.5f, reach;
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
  return {center - reach, center + reach};
}

}  // namespace korvo
