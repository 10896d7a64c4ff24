/*
 * Answers what a renderer should draw and from where it is measured: its bounds in the world, the
 * distance to its group, and the mesh for that distance. World boxes are cached against the
 * owner's matrix stamp, and the detail level last chosen is remembered to steady the next choice.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/LiveList.h"
#include "platform/render/RenderBatch.h"

namespace korvo {

Material& MeshRenderer::OwnMaterial(int slot) {
  MaterialPtr& material = materials.at(slot);
  ownMaterials.resize(materials.size());
  // The weak reference marks the copy made for this slot. If another material has been assigned
  // since, the two differ and a new copy is made; an empty slot gets a fresh Lit material.
  if (!material || ownMaterials[slot].lock() != material) {
    material = material ? material->Clone() : Material::Make(Shading::Lit);
    ownMaterials[slot] = material;
  }
  return *material;
}

Bounds MeshRenderer::WorldBounds() const {
  if (!mesh || mesh->bounds.Empty()) return {};
  uint64_t stamp = Owner().MatrixStamp();
  // Bounds are compared as well as the stamp, because the mesh can be swapped while the object
  // stands still.
  if (stamp != boundsStamp || mesh->bounds.min != boundsOfMesh.min || mesh->bounds.max != boundsOfMesh.max) {
    boundsStamp = stamp;
    boundsOfMesh = mesh->bounds;
    worldBounds = boundsOfMesh.Transformed(Owner().WorldMatrix());
  }
  return worldBounds;
}

float MeshRenderer::GroupDistance(Vec3 eye, float distance) const {
  if (groupBounds.Empty()) return distance;
  uint64_t stamp = Owner().MatrixStamp();
  if (stamp != groupStamp || groupBounds.min != groupOfMesh.min || groupBounds.max != groupOfMesh.max) {
    groupStamp = stamp;
    groupOfMesh = groupBounds;
    worldGroupBounds = groupBounds.Transformed(Owner().WorldMatrix());
  }
  // Clamping gives the box's nearest point, so an eye inside gets 0.
  return Distance(glm::clamp(eye, worldGroupBounds.min, worldGroupBounds.max), eye);
}

const Mesh* MeshRenderer::MeshAt(float distance, float groupDistance) const {
  if (drawDistance > 0 && groupDistance > drawDistance) return nullptr;
  // At exactly 200 m, a piece with drawDistance 200 is drawn and one with drawFrom 200 is not, so
  // they never overlap.
  if (drawFrom > 0 && groupDistance <= drawFrom) return nullptr;
  size_t level = 0;
  for (size_t i = 0; i < details.size(); ++i) {
    // With an edge at 100 m, the simpler mesh comes in beyond 108 m and stays until the distance
    // is down to 92 m. The last edge passed wins, hence the rising order of details.
    float margin = i < shownLevel ? 1 - kHysteresis : 1 + kHysteresis;
    if (distance > details[i].beyond * margin) level = i + 1;
  }
  shownLevel = level;
  return level ? details[level - 1].mesh.get() : mesh.get();
}

RenderBatch* MeshRenderer::Batch() const {
  RenderBatch* drawnBy = batch.Get();
  return drawnBy && drawnBy->Live() ? drawnBy : nullptr;
}

void MeshRenderer::OnCreate() {
  made = true;
  ++creations;
}
void MeshRenderer::OnEnable() { LiveList<MeshRenderer>::Add(this); }
void MeshRenderer::OnDisable() { LiveList<MeshRenderer>::Remove(this); }

}  // namespace korvo
