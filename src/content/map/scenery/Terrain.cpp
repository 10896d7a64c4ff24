#include "content/map/scenery/Terrain.h"

#include "content/map/art/MapMaterials.h"
#include "platform/core/Jobs.h"

namespace korvo::mapping {
namespace {

constexpr float kChunk = 256;  // m
constexpr float kFinestCell = 8;

struct DetailLevel {
  float cell;    ///< m
  float beyond;  ///< m
};
constexpr DetailLevel kLevels[] = {{kFinestCell, 0}, {16, 70}, {32, 320}, {64, 800}, {128, 1600}};
constexpr int kLastLevel = std::ssize(kLevels) - 1;
/// Far away a chunk is a few dozen triangles, and the draw call costs more than they do, so from this level
/// on the chunks of a block are drawn as one.
constexpr int kJoinedLevel = 3;
constexpr int kBlockSide = 4;  ///< chunks

/// One square, sampled at the finest level that a camera on the roads can come near enough to see.
class Chunk {
 public:
  Chunk(const Land& land, Vec3 corner) : land(land) {
    float nearestCamera = land.Remoteness(corner + Vec3(kChunk / 2)) - kChunk * 0.7f - 60;
    while (finest + 1 < std::ssize(kLevels) && nearestCamera > kLevels[finest + 1].beyond) ++finest;
    float cell = kLevels[finest].cell;
    size = static_cast<int>(kChunk / cell) + 1;
    std::vector<Vec3> points;  // with a border, for the normals
    for (int z = -1; z <= size; ++z)
      for (int x = -1; x <= size; ++x) points.push_back(land.OnGround(corner + Vec3(x, 0, z) * cell));
    for (int z = 0; z < size; ++z) {
      for (int x = 0; x < size; ++x) {
        const Vec3* point = &points[(z + 1) * (size + 2) + x + 1];
        Vec3 normal =
            Normalized(Vec3(point[-1].y - point[1].y, 2 * cell, point[-size - 2].y - point[size + 2].y));
        vertices.push_back(
            {*point, normal, Vec2(point->x, point->z) / kGroundTextureSize, land.Colour(*point, normal)});
        nearby.push_back(land.NearRoads(*point));
      }
    }
  }

  Scenery::Piece Piece() const {
    Scenery::Piece piece{{MeshAt(finest), {MapMaterials::Ground()}}};
    for (int level = finest + 1; level < std::ssize(kLevels); ++level)
      piece.details.push_back({kLevels[level].beyond, MeshAt(level)});
    return piece;
  }

  /// The cells inside the fences and just beyond.
  MeshPtr Solid() const {
    auto mesh = std::make_shared<Mesh>();
    auto& indices = mesh->slots.emplace_back();
    for (int z = 0; finest == 0 && z + 1 < size; ++z) {
      for (int x = 0; x + 1 < size; ++x) {
        if (land.Near(vertices[z * size + x].position).clearance > Land::kFenceLine + 2 * kFinestCell)
          continue;
        AddCell(indices, z * size + x, size);
      }
    }
    if (indices.empty()) return nullptr;
    mesh->vertices = vertices;
    for (const Vertex& vertex : vertices) mesh->bounds.Include(vertex.position);
    return mesh;
  }

 private:
  static void AddCell(std::vector<uint32_t>& indices, uint32_t corner, uint32_t width) {
    indices.insert(indices.end(),
                   {corner, corner + width, corner + width + 1, corner, corner + width + 1, corner + 1});
  }

  MeshPtr MeshAt(int level) const {
    auto mesh = std::make_shared<Mesh>();
    auto& indices = mesh->slots.emplace_back();
    int stride = 1 << (level - finest), width = (size - 1) / stride + 1;
    float cell = kLevels[level].cell;
    int cells = width - 1;
    mesh->vertices.reserve(width * width + 8 * cells);
    indices.reserve(6 * cells * (cells + 4));
    for (int z = 0; z < size; z += stride) {
      for (int x = 0; x < size; x += stride) {
        Vertex vertex = vertices[z * size + x];
        // A coarse cell reaches over the level margin, and its slope would bury the road.
        const Land::Nearby& road = nearby[z * size + x];
        if (level > 0 && road.clearance < std::min(cell, Land::kReach))
          vertex.position.y = std::min(vertex.position.y, road.height - Land::kSink - (cell - 12) * 0.03f);
        mesh->vertices.push_back(vertex);
        mesh->bounds.Include(vertex.position);
      }
    }
    for (int z = 0; z + 1 < width; ++z)
      for (int x = 0; x + 1 < width; ++x) AddCell(indices, z * width + x, width);
    if (level > 0) AddSkirt(*mesh, width, cell * 0.5f + 4);
    return mesh;
  }

  /// Hides the cracks against finer neighbours, which are the ones nearer the camera.
  static void AddSkirt(Mesh& mesh, int width, float depth) {
    int top = 0;
    for (int step : {1, width, -1, -width}) {
      for (int i = 1; i < width; ++i, top += step) {
        auto foot = static_cast<uint32_t>(mesh.vertices.size());
        auto from = static_cast<uint32_t>(top), to = static_cast<uint32_t>(top + step);
        for (uint32_t above : {from, to}) {
          mesh.vertices.push_back(mesh.vertices[above]);
          mesh.vertices.back().position.y -= depth;
        }
        mesh.slots[0].insert(mesh.slots[0].end(), {from, to, foot + 1, from, foot + 1, foot});
      }
    }
  }

  const Land& land;
  int finest = 0, size = 0;
  std::vector<Vertex> vertices;
  std::vector<Land::Nearby> nearby;
};

/// A chunk's mesh at a level, or at its finest if that is coarser.
MeshPtr LevelOf(const Scenery::Piece& chunk, int level) {
  int finest = kLastLevel - static_cast<int>(chunk.details.size());
  return level <= finest ? chunk.model.mesh : chunk.details[level - finest - 1].mesh;
}

MeshPtr Joined(const std::vector<MeshPtr>& meshes) {
  auto joined = std::make_shared<Mesh>();
  auto& indices = joined->slots.emplace_back();
  for (const MeshPtr& mesh : meshes) {
    auto first = static_cast<uint32_t>(joined->vertices.size());
    joined->vertices.insert(joined->vertices.end(), mesh->vertices.begin(), mesh->vertices.end());
    for (uint32_t index : mesh->slots[0]) indices.push_back(first + index);
    joined->bounds.Include(mesh->bounds);
  }
  return joined;
}

/// Lets the chunks of each block give way, beyond the joined level's distance from the block, to one piece
/// made of their coarse meshes. Those are the very meshes that the chunks would show there, so the change
/// cannot be seen, and measuring both sides to the block's bounds leaves no distance where neither or both
/// are drawn.
void JoinFarChunks(Scenery& scenery, const std::vector<Vec3>& corners, Vec3 origin) {
  std::map<std::pair<int, int>, std::vector<size_t>> blocks;
  for (size_t i = 0; i < corners.size(); ++i) {
    Vec3 offset = (corners[i] - origin) / (kChunk * kBlockSide);
    blocks[{static_cast<int>(offset.x), static_cast<int>(offset.z)}].push_back(i);
  }
  float handover = kLevels[kJoinedLevel].beyond;
  for (const auto& [block, chunks] : blocks) {
    if (chunks.size() < 2) continue;
    Bounds group;
    for (size_t i : chunks) group.Include(scenery.pieces[i].model.mesh->bounds);
    std::vector<MeshPtr> joined, coarsest;
    for (size_t i : chunks) {
      Scenery::Piece& chunk = scenery.pieces[i];
      joined.push_back(LevelOf(chunk, kJoinedLevel));
      coarsest.push_back(LevelOf(chunk, kLastLevel));
      chunk.group = group;
      chunk.drawing.distance = handover;
    }
    Scenery::Piece& whole = scenery.pieces.emplace_back();
    whole.model = {Joined(joined), {MapMaterials::Ground()}};
    if (kJoinedLevel < kLastLevel) whole.details.push_back({kLevels[kLastLevel].beyond, Joined(coarsest)});
    whole.group = group;
    whole.drawFrom = handover;
  }
}

/// Squares over the land's extent, trimmed to a little more than the water's circle.
Model WaterSheet(const Land& land, const Water& water) {
  MeshBuilder sheet;
  sheet.uvScale = 0.05f;
  sheet.Use(MapMaterials::Water());
  float radius = water.radius + 12, cell = std::min(600.f, radius / 3);
  Vec3 low = glm::max(water.center - radius, land.extent.min - 1500.f),
       high = glm::min(water.center + radius, land.extent.max + 1500.f);
  for (float z = low.z; z < high.z; z += cell) {
    for (float x = low.x; x < high.x; x += cell) {
      int inside = 0;
      auto corner = [&](float right, float ahead) {
        Vec3 spoke = Flat(Vec3(x + right, 0, z + ahead) - water.center);
        inside += Length(spoke) < radius;
        return water.center + Normalized(spoke) * std::min(Length(spoke), radius);
      };
      Vec3 a = corner(0, 0), b = corner(0, cell), c = corner(cell, cell), d = corner(cell, 0);
      if (inside > 0) sheet.Quad(a, b, c, d);
    }
  }
  return sheet.Build();
}

}  // namespace

Scenery MakeTerrain(const Land& land) {
  std::vector<Vec3> corners;
  for (float z = land.extent.min.z; z < land.extent.max.z; z += kChunk)
    for (float x = land.extent.min.x; x < land.extent.max.x; x += kChunk)
      if (land.Remoteness({x + kChunk / 2, 0, z + kChunk / 2}) < Land::kHorizon)
        corners.emplace_back(x, 0, z);

  Scenery scenery;
  scenery.pieces.resize(corners.size());
  std::vector<MeshPtr> solids(corners.size());
  Jobs::ForEach(static_cast<int>(corners.size()), [&](int i) {
    Chunk chunk(land, corners[i]);
    scenery.pieces[i] = chunk.Piece();
    solids[i] = chunk.Solid();
  });
  JoinFarChunks(scenery, corners, land.extent.min);
  MeshBuilder solid;
  for (const MeshPtr& mesh : solids)
    if (mesh) solid.Add(mesh->vertices, mesh->slots[0]);
  scenery.AddSolid(solid, Layers::kDefault,
                   land.layout.landscape == Landscape::Quarry ? Ground::Dirt : Ground::Grass);
  for (const Water& water : land.layout.waters) scenery.pieces.push_back({WaterSheet(land, water)});
  return scenery;
}

}  // namespace korvo::mapping
