/*
 * Gathers everything built in one zone into a few batches and solid meshes, which Finish hands
 * over as scenery. Raise and the planting methods add geometry without looking at the claims, so
 * callers must ask Claim or Claimed first.
 */
#include "content/map/scenery/Works.h"

#include "content/map/art/Foliage.h"

namespace korvo::mapping {
namespace {

constexpr float kTreeModelDistance = 90;  // m; flat pictures beyond

}  // namespace

// The seed comes from the zone's index, so a zone draws the same sequence on each build. The far
// trees start as a copy of the empty tree batch and share its settings, which needs trees to be
// declared first.
Works::Works(const Land& land)
    : land(land),
      layout(land.layout),
      plan(TheMap().zones[layout.index]),
      random(layout.index + 1),
      body(200, {.distance = 1300, .shadows = true}),
      trim(80, {.distance = 130, .shadows = true, .layer = Layers::kDetail}),
      night(200, {.distance = 900, .group = Group::Night}),
      fields(256, {.distance = 600}),
      trees(112, {.distance = 750, .shadows = true, .layer = Layers::kDetail, .group = Group::Roadside}),
      farTrees(trees),
      undergrowth(80, {.distance = 110, .layer = Layers::kDetail, .group = Group::Undergrowth}) {}

void Works::Raise(const Spot& spot, const std::function<void(Site&)>& build) {
  Site site{
      body.At(spot.position), trim.At(spot.position), night.At(spot.position), solid, roofs, signs, random};
  site.At(spot.position, spot.yaw, [&] { build(site); });
}

// Near and far models get the same placement and tint, so a tree does not jump when one replaces
// the other. Bushes have no far model here and are never solid. The trunk's factor of 1.2 matches
// the largest size Scatter can draw.
void Works::Plant(Species species, Vec3 place, float scale) {
  const TreeModels& models = ModelsOf(species);
  Vec3 foot = land.OnGround(place);
  Mat4 placement = Scatter(foot, scale, random);
  Color tint = Color::Grey(random.Range(0.88f, 1.f));
  if (species == Species::Bush) {
    undergrowth.At(foot).Add(models.near, placement, tint);
    return;
  }
  trees.At(foot).Add(models.near, placement, tint);
  farTrees.At(foot).Add(models.far, placement, tint);
  if (land.Near(foot).clearance < Land::kFenceLine)
    Post(solid, foot - kUp, 5, models.trunkRadius * scale * 1.2f, 3);
}

void Works::PlantTuft(Vec3 place, Color colour) {
  undergrowth.At(place).Add(GrassTuft(), Scatter(land.OnGround(place), 1, random), colour);
}

bool Works::Claim(const Plot& plot) {
  if (std::ranges::any_of(claims, [&](const Plot& claim) { return claim.Overlaps(plot); })) return false;
  claims.push_back(plot);
  return true;
}

// The margin is half the side of a square around the place, not a radius.
bool Works::Claimed(Vec3 place, float margin) const {
  return std::ranges::any_of(claims, [&](const Plot& claim) {
    return claim.Overlaps({{place}, Vec2(margin)});
  });
}

Scenery Works::Finish() const {
  Scenery scenery;
  for (const Batch* batch : {&body, &trim, &night, &fields, &undergrowth}) batch->AddTo(scenery);
  trees.AddTo(scenery, farTrees, kTreeModelDistance);
  scenery.AddSolid(solid, Layers::kWall);
  scenery.AddSolid(roofs, Layers::kWall, Ground::Asphalt, true);
  return scenery;
}

Mat4 Scatter(Vec3 foot, float scale, Random& random) {
  Quat turn = Euler(0, random.Range(0.f, 360.f), 0);
  return Compose(foot, turn, Vec3(scale * random.Range(0.8f, 1.2f)));
}

}  // namespace korvo::mapping
