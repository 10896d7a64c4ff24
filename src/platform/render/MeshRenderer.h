// Draws a mesh at its object's pose while enabled. A mirrored scale is drawn the right way out.
#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace korvo {

class RenderBatch;

class MeshRenderer : public Component {
 public:
  /// A simpler mesh with the same slots, for cameras beyond a distance.
  struct Detail {
    float beyond;  ///< m
    MeshPtr mesh;
  };

  MeshRenderer() = default;
  MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials)
      : mesh(std::move(mesh)), materials(std::move(materials)) {}

  MeshPtr mesh;
  std::vector<MaterialPtr> materials;  ///< one per slot, possibly shared with other renderers
  /// In rising distance. Distances run to the nearest point of the bounds and grow with the quality level.
  std::vector<Detail> details;
  float drawDistance = 0;  ///< m; 0 for as far as the camera sees
  float drawFrom = 0;      ///< m; nothing is drawn nearer than this
  /// In the object's space. Pieces that take turns with one coarse piece standing for all of them measure
  /// their draw distances to the bounds of the whole group, so that at any distance exactly one side is
  /// drawn. Empty for the renderer's own bounds.
  Bounds groupBounds;
  bool castShadows = true;

  /// The slot's material, copied first if others may share it.
  Material& OwnMaterial(int slot = 0);
  Bounds WorldBounds() const;
  /// From the camera to groupBounds, or to the world bounds at `distance` when there is no group.
  float GroupDistance(Vec3 eye, float distance) const;
  /// The mesh to draw for a camera at this distance; null outside the draw distances, which are held
  /// against `groupDistance`. A level changes only once the distance is a little past its edge, so that a
  /// camera that stays about there sees no flicker.
  const Mesh* MeshAt(float distance, float groupDistance) const;
  const Mesh* MeshAt(float distance) const { return MeshAt(distance, distance); }
  static constexpr float kHysteresis = 0.08f;  ///< share of a level's distance
  /// The live batch that draws its solid slots, or null when it is drawn alone.
  RenderBatch* Batch() const;
  /// How many renderers were ever created.
  static uint64_t Creations() { return creations; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderBatch;

  std::vector<std::weak_ptr<Material>> ownMaterials;
  Ref<RenderBatch> batch;
  uint32_t batchMember = 0;
  bool made = false;  ///< once its object has been active
  static inline uint64_t creations = 0;
  mutable Bounds worldBounds, boundsOfMesh, worldGroupBounds, groupOfMesh;
  mutable uint64_t boundsStamp = UINT64_MAX, groupStamp = UINT64_MAX;
  mutable size_t shownLevel = 0;  ///< into details, plus one
};

}  // namespace korvo
