/*
 * Traces a fence and a taller unseen wall round the drivable land as a contour of the road
 * clearance. Make goes over the land's extent in blocks, skips those far from a road, and
 * TraceBlock finds where the fence line cuts each cell. AddFence turns each cut into rails in a
 * batch and a strip of the one wall mesh, and both go into the scenery at the end, once all blocks
 * are traced.
 */
#include "content/map/scenery/Boundary.h"

#include "content/map/art/MapMaterials.h"
#include "content/map/models/Site.h"

namespace korvo::mapping {
namespace {

constexpr float kCell = 8, kBlock = 64;  // m
constexpr float kWallHeight = 14, kWallFooting = 6;

class Fencer {
 public:
  explicit Fencer(const Land& land) : land(land) {}

  Scenery Make() {
    for (float z = land.extent.min.z; z < land.extent.max.z; z += kBlock)
      for (float x = land.extent.min.x; x < land.extent.max.x; x += kBlock)
        if (land.Remoteness({x + kBlock / 2, 0, z + kBlock / 2}) < 200) TraceBlock({x, 0, z});
    Scenery scenery;
    fences.AddTo(scenery);
    scenery.AddSolid(wall, Layers::kBoundary);
    return scenery;
  }

 private:
  /// Follows the contour of the fence line's clearance through each cell, so the fence closes by itself.
  void TraceBlock(Vec3 corner) {
    constexpr int kCells = static_cast<int>(kBlock / kCell);
    float outside[kCells + 1][kCells + 1];
    auto place = [&](glm::ivec2 at) { return corner + Vec3(at.x, 0, at.y) * kCell; };
    // One more sample than cells each way, so neighbouring blocks sample the same edge and their
    // fences meet there.
    for (int x = 0; x <= kCells; ++x)
      for (int z = 0; z <= kCells; ++z) outside[x][z] = land.Near(place({x, z})).clearance - Land::kFenceLine;
    for (int x = 0; x < kCells; ++x) {
      for (int z = 0; z < kCells; ++z) {
        const glm::ivec2 corners[] = {{x, z}, {x, z + 1}, {x + 1, z + 1}, {x + 1, z}};
        std::vector<Vec3> crossings;
        for (int i = 0; i < 4; ++i) {
          glm::ivec2 from = corners[i], to = corners[(i + 1) % 4];
          float a = outside[from.x][from.y], b = outside[to.x][to.y];
          // Only a change of sign is a crossing, so a - b is never zero. With a = 2 and b = -6 the
          // share is 2 / 8, a quarter of the way along the edge.
          if ((a > 0) != (b > 0))
            crossings.push_back(land.OnGround(Lerp(place(from), place(to), a / (a - b))));
        }
        // Signs change an even number of times round a closed cell, so there are 0, 2 or 4
        // crossings and none is left without a partner.
        for (size_t i = 1; i < crossings.size(); i += 2) AddFence(crossings[i - 1], crossings[i]);
      }
    }
  }

  void AddFence(Vec3 from, Vec3 to) {
    if (Distance(from, to) < 0.01f) return;
    // Starts 6 m underground, so that dips between the two ends open no gap beneath.
    Ribbon(wall, from - kUp * kWallFooting, to - kUp * kWallFooting, kWallFooting + kWallHeight);
    MeshBuilder& kit = fences.At(from).Use(MapMaterials::Thin(), Color::Hex(0x7A6E5E));
    for (float height : {0.55f, 1.1f}) Ribbon(kit, from + kUp * height, to + kUp * height, 0.06f);
    if (Distance(from, to) > 3)
      Post(kit.Tint(Color::Hex(0xE4DAC4)), (from + to) / 2.f - kUp, 2.45f, 0.11f, 3);
  }

  const Land& land;
  Batch fences{96, {.distance = 130, .layer = Layers::kDetail}};
  MeshBuilder wall;
};

}  // namespace

Scenery MakeBoundary(const Land& land) { return Fencer(land).Make(); }

}  // namespace korvo::mapping
