/*
 * Works out once, when a View is made, what the passes then ask of it: the matrices, the frustum,
 * the fog terms and the sun. Positions are handled relative to the eye, so offsetToClip only
 * rotates and projects, while the frustum adds the eye's translation to test world bounds.
 */
#include "platform/render/gl/View.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/render/LiveList.h"

namespace korvo::gl {
namespace {

/// The brightest sun, by preference one on a layer that the camera sees.
const Light* ChooseSun(const View& view) {
  const Light* best = nullptr;
  // Pairs compare by their first part, so a visible sun of 0.5 beats an unseen one of 2. Equals
  // keep the earlier one.
  auto rank = [&](const Light& light) { return std::pair(view.Sees(light), light.intensity); };
  for (const Light* light : LiveList<Light>::All())
    if (light->kind == Light::Kind::Sun && (!best || rank(*light) > rank(*best))) best = light;
  return best;
}

Vec3 FogTerms(const Camera& camera, const Atmosphere& air) {
  // Zero terms make Clearness 1 at every distance.
  if (!air.fog || camera.background) return {};
  float start = std::min(air.fogStart, air.fogEnd / 2);  // weather may bring the end inside the start
  return {start, 1 / std::max(air.fogEnd - start, 0.01f), air.fogDensity};
}

}  // namespace

Frustum::Frustum(const Mat4& worldToClip) {
  // GLM stores columns, so the transpose gives access to rows. Each plane is w plus or minus x, y
  // or z, and its normal is scaled to length 1 so that the tests measure true distances.
  Mat4 rows = glm::transpose(worldToClip);
  for (int i = 0; i < 6; ++i) {
    Vec4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
    planes[i] = plane / Length(Vec3(plane));
  }
}

bool Frustum::Touches(const Bounds& bounds) const {
  Vec4 centre(bounds.Center(), 1);
  // The box reaches this far along a plane's normal. A box outside near a corner may still pass,
  // but one in view is not refused.
  Vec3 half = bounds.Size() / 2.f;
  return std::ranges::all_of(
      planes, [&](Vec4 plane) { return glm::dot(plane, centre) + Dot(glm::abs(Vec3(plane)), half) >= 0; });
}

bool Frustum::Touches(Vec3 centre, float radius) const {
  return std::ranges::all_of(planes, [&](Vec4 plane) { return glm::dot(plane, Vec4(centre, 1)) >= -radius; });
}

View::View(const Camera& camera, PixelSize size)
    : camera(camera),
      size(size),
      eye(camera.Owner().Position()),
      right(camera.Owner().Right()),
      up(camera.Owner().Up()),
      forward(camera.Owner().Forward()),
      offsetToClip(camera.Projection(static_cast<float>(size.x) / size.y) *
                   glm::mat4_cast(Inverse(camera.Owner().Rotation()))),
      frustum(offsetToClip * Compose(-eye)),
      air(Graphics::Air()),
      fog(FogTerms(camera, air)),
      sun(ChooseSun(*this)),
      seconds(static_cast<float>(Time::Now())) {
  if (!sun) return;
  toSun = -sun->Owner().Forward();
  sunLight = Linear(sun->color) * sun->intensity;
}

float View::PixelSpan(float distance) const {
  float halfHeight = camera.orthographicSize > 0 ? camera.orthographicSize
                                                 : distance * std::tan(camera.fieldOfView / 2 * kDegToRad);
  return 2 * halfHeight / size.y;
}

float View::Clearness(float distance) const {
  float depth = distance * fog.z;
  return Clamp01(1 - (distance - fog.x) * fog.y) * std::exp(-depth * depth);
}

Mat4 View::FromEye(Mat4 objectToWorld) const {
  // Only the translation column changes, and its w stays 1.
  objectToWorld[3] -= Vec4(eye, 0);
  return objectToWorld;
}

void View::SetFogUniforms(Program& program) const {
  // Clearness multiplied out to spare the shader work: a start of 100 and an end of 300 give 1.5
  // and 0.005, so at 200 the linear part is 1.5 - 1 = 0.5.
  program.Set("uFog", Vec3(1 + fog.x * fog.y, fog.y, fog.z * fog.z));
  program.Set("uFogColor", Rgb(air.fogColor));
}

}  // namespace korvo::gl
