#include "platform/render/gl/Lamps.h"

#include "platform/render/LiveList.h"

namespace korvo::gl {
namespace {

/// Turns a lamp's intensity into light at one metre, where the sun gives 1.
constexpr float kLampScale = 0.3f;
/// Close to a lamp its light levels off at this, instead of burning everything white.
constexpr float kBrightest = 2.4f;
/// A pair of headlights is the common case, and worth shaders of its own.
constexpr int kFewLamps = 2;

Bounds ReachOf(Vec3 position, Vec3 direction, float range, float halfAngle) {
  Bounds reach{position, position};
  for (int axis = 0; axis < 3; ++axis) {
    float off = std::acos(Clamp(direction[axis], -1, 1));
    reach.max[axis] += range * std::max(std::cos(std::max(off - halfAngle, 0.f)), 0.f);
    reach.min[axis] -= range * std::max(std::cos(std::max(kPi - off - halfAngle, 0.f)), 0.f);
  }
  return reach;
}

}  // namespace

void Lamps::Gather(const View& view) {
  lamps.clear();
  for (const Light* light : LiveList<Light>::All()) {
    if (light->kind == Light::Kind::Sun || light->intensity <= 0 || light->range <= 0 || !view.Sees(*light))
      continue;
    bool spot = light->kind == Light::Kind::Spot;
    Lamp lamp{.position = light->Owner().Position(),
              .direction = light->Owner().Forward(),
              .range = light->range,
              .halfAngle = spot ? light->spotAngle / 2 * kDegToRad : kPi};
    lamp.reach = ReachOf(lamp.position, lamp.direction, lamp.range, lamp.halfAngle);
    if (!view.frustum.Touches(lamp.reach)) continue;

    float power = light->intensity * kLampScale;
    Vec3 offset = lamp.position - view.eye;
    lamp.importance = power / (Dot(offset, offset) + 25);
    // The cone's strength is a straight line in the cosine off its axis; a point lamp's is flat.
    float outer = std::cos(lamp.halfAngle), inner = std::cos(light->innerSpotAngle / 2 * kDegToRad);
    float slope = spot ? 1 / std::max(inner - outer, 1e-3f) : 0;
    lamp.vectors = {Vec4(offset, 1 / (lamp.range * lamp.range)),
                    Vec4(Linear(light->color) * power, power / kBrightest),
                    Vec4(-lamp.direction * slope, spot ? -outer * slope : 1)};
    lamps.push_back(lamp);
  }
  std::ranges::stable_sort(lamps, std::greater(), &Lamp::importance);
}

bool Lamps::Lamp::Reaches(const Bounds& bounds) const {
  Bounds shared{glm::max(bounds.min, reach.min), glm::min(bounds.max, reach.max)};
  if (glm::any(glm::greaterThan(shared.min, shared.max)) || DistanceTo(bounds, position) > range)
    return false;
  if (halfAngle >= kPi / 2) return true;
  Vec3 offset = shared.Center() - position;
  float along = Dot(offset, direction), aside = Length(offset - direction * along);
  return aside * std::cos(halfAngle) - along * std::sin(halfAngle) <= Length(shared.Size()) / 2;
}

bool Lamps::Fit(const Bounds& bounds, int limit) const {
  int reaching = 0;
  for (const Lamp& lamp : lamps)
    if (lamp.Reaches(bounds) && ++reaching > limit) return false;
  return true;
}

void Lamps::Choose(const Bounds& bounds, int limit, Choice& choice) const {
  choice.count = 0;
  for (const Lamp& lamp : lamps) {
    if (choice.count == limit) break;
    if (lamp.Reaches(bounds))
      std::ranges::copy(lamp.vectors, &choice.vectors[choice.count++ * kVectorsPerLamp]);
  }
  if (choice.count == 0) return;
  std::fill(choice.vectors.begin() + choice.count * kVectorsPerLamp, choice.vectors.end(), Vec4(0, 0, 0, 1));
  choice.count = choice.count <= kFewLamps ? kFewLamps : limit;
}

}  // namespace korvo::gl
