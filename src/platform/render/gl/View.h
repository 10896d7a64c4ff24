// One camera's view for one picture: what it sees, and in what light and air.
#pragma once

#include <array>

#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/gl/Program.h"

namespace korvo::gl {

class Frustum {
 public:
  explicit Frustum(const Mat4& worldToClip);
  bool Touches(const Bounds& bounds) const;
  bool Touches(Vec3 centre, float radius) const;

 private:
  std::array<Vec4, 6> planes;  ///< facing inwards
};

inline float DistanceTo(const Bounds& bounds, Vec3 point) {
  return Distance(glm::clamp(point, bounds.min, bounds.max), point);
}

/// Shaders work on offsets from the eye, which stay precise far from the world's origin.
struct View {
  View(const Camera& camera, PixelSize size);

  bool Sees(const Component& component) const { return camera.cullingMask & MaskOf(component.Owner().layer); }
  float DepthOf(Vec3 point) const { return Dot(point - eye, forward); }
  /// The direction in which a point is seen.
  Vec3 RayTo(Vec3 point) const { return camera.orthographicSize > 0 ? forward : Normalized(point - eye); }
  /// How many metres a pixel spans at a distance.
  float PixelSpan(float distance) const;
  /// The share of a thing's light that the fog lets through; as in fog.glsl.
  float Clearness(float distance) const;
  /// An object's matrix, leading to offsets from the eye.
  Mat4 FromEye(Mat4 objectToWorld) const;
  void SetFogUniforms(Program& program) const;

  const Camera& camera;
  PixelSize size;
  Vec3 eye, right, up, forward;
  Mat4 offsetToClip;
  Frustum frustum;
  const Atmosphere& air;
  Vec3 fog;  ///< start in m, 1 / (end - start), density
  const Light* sun;
  Vec3 toSun = kUp, sunLight;
  float seconds;  ///< game time, for whatever the shaders move
};

}  // namespace korvo::gl
