/*
 * Edits a lane through its knots in world space: WorldKnots brings them out, and SetWorldKnots
 * stores them relative to the object's pose at that moment. The tools change the knots or the pose
 * between the two calls.
 */
#include "freight/route/LaneOptions.h"

#include <random>

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace korvo {
namespace {

constexpr int kIgnoredLayer = 2;
constexpr float kSearchHeight = 500, kClearance = 2;  ///< m

std::string NewGuid() {
  std::random_device random;
  // The shift keeps the upper 16 bits of a 32-bit draw, which fit in four hex digits.
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", random(), random() >> 16, random() >> 16,
                     random() >> 16, random() >> 16, random());
}

std::optional<float> GroundUnder(Vec3 point) {
  // The ray covers 500 m above and below the point. Only mesh colliders count as ground; hits on
  // other shapes are passed over.
  for (const RayHit& hit : Physics::RaycastAll(point + kUp * kSearchHeight, -kUp, 2 * kSearchHeight,
                                               {.layers = ~MaskOf(kIgnoredLayer)}))
    if (std::holds_alternative<MeshShape>(hit.collider->shape)) return hit.point.y;
  return std::nullopt;
}

}  // namespace

void LaneOptions::Validate() {
  if (guid.empty()) guid = NewGuid();
  for (Fork& fork : forks) fork.saida.lane = Get<SplineContainer>();
}

std::vector<Vec3> LaneOptions::WorldKnots() const {
  std::vector<Vec3> knots = Get<SplineContainer>()->spline.Knots();
  for (Vec3& knot : knots) knot = Owner().ToWorldPoint(knot);
  return knots;
}

void LaneOptions::SetWorldKnots(std::vector<Vec3> knots) {
  for (Vec3& knot : knots) knot = Owner().ToLocalPoint(knot);
  Get<SplineContainer>()->spline = Spline(std::move(knots));
}

void LaneOptions::ZerarPivot() {
  // Read before the object moves, since the stored local knots would give other world positions
  // afterwards.
  std::vector<Vec3> knots = WorldKnots();
  Owner().SetPosition({});
  SetWorldKnots(std::move(knots));
  Log::Info("Spline atualizado");
}

void LaneOptions::AjustarAltura() {
  std::vector<Vec3> knots = WorldKnots();
  // A knot with no mesh in reach keeps its height.
  for (Vec3& knot : knots)
    if (auto ground = GroundUnder(knot)) knot.y = *ground + kClearance;
  // When no knot has moved, the spline is not rebuilt and nothing is logged.
  if (knots == WorldKnots()) return;
  SetWorldKnots(std::move(knots));
  Log::Info("Alturas dos Knots ajustadas com sucesso.");
}

}  // namespace korvo
