// Meshes and colliders that are ready to be put in a scene, and the batches that merge them by area.
#pragma once

#include <map>

#include "content/modelling/MeshBuilder.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "shell/Layers.h"

namespace korvo::mapping {

/// What switches a piece on and off.
enum class Group { Always, Night, Roadside, Woods, Undergrowth };

struct Drawing {
  float distance = 0;  ///< m; 0 for always
  bool shadows = false;
  int layer = Layers::kDefault;
  Group group = Group::Always;
};

struct Scenery {
  struct Piece {
    Model model;
    Drawing drawing;
    std::vector<MeshRenderer::Detail> details;
    /// For pieces that take turns with a coarse piece standing for the group (see MeshRenderer).
    Bounds group;
    float drawFrom = 0;  ///< m
  };
  struct Solid {
    MeshShape shape;
    int layer;
    Ground ground;
    bool trigger = false;  ///< found by the queries that ask for triggers, and solid to nothing
  };

  std::vector<Piece> pieces;
  std::vector<Solid> solids;

  void AddSolid(const MeshBuilder& mesh, int layer, Ground ground = Ground::Asphalt, bool trigger = false) {
    if (!mesh.Empty()) solids.push_back({MeshShape::From(mesh.Build().mesh), layer, ground, trigger});
  }
};

/// One mesh for each square of the map: large squares save draw calls, small ones cull better.
class Batch {
 public:
  static constexpr float kTextureSize = 4;  ///< m, of the buildings' tiling textures

  Batch(float cellSize, Drawing drawing) : cellSize(cellSize), drawing(drawing) {}

  MeshBuilder& At(Vec3 place);
  void AddTo(Scenery& scenery) const;
  /// With `far`, which has the same squares and slots, taking over beyond a distance.
  void AddTo(Scenery& scenery, const Batch& far, float beyond) const;

 private:
  float cellSize;
  Drawing drawing;
  std::map<std::pair<int, int>, MeshBuilder> cells;
};

}  // namespace korvo::mapping
