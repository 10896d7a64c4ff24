#include "platform/render/MeshRenderer.h"

#include "platform/render/LiveList.h"

namespace korvo {

Material& MeshRenderer::OwnMaterial(int slot) {
  MaterialPtr& material = materials.at(slot);
  ownMaterials.resize(materials.size());
  if (!material || ownMaterials[slot].lock() != material) {
    material = material ? material->Clone() : Material::Make(Shading::Lit);
    ownMaterials[slot] = material;
  }
  return *material;
}

Bounds MeshRenderer::WorldBounds() const {
  if (!mesh || mesh->bounds.Empty()) return {};
  uint64_t stamp = Owner().PoseStamp();
  if (stamp != boundsStamp || mesh->bounds.min != boundsOfMesh.min || mesh->bounds.max != boundsOfMesh.max) {
    boundsStamp = stamp;
    boundsOfMesh = mesh->bounds;
    worldBounds = boundsOfMesh.Transformed(Owner().WorldMatrix());
  }
  return worldBounds;
}

const Mesh* MeshRenderer::MeshAt(float distance) const {
  if (drawDistance > 0 && distance > drawDistance) return nullptr;
  const Mesh* chosen = mesh.get();
  for (const Detail& detail : details)
    if (distance > detail.beyond) chosen = detail.mesh.get();
  return chosen;
}

void MeshRenderer::OnEnable() { LiveList<MeshRenderer>::Add(this); }
void MeshRenderer::OnDisable() { LiveList<MeshRenderer>::Remove(this); }

}  // namespace korvo
