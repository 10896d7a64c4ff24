#include "platform/render/gl/WorldPass.h"

#include <utility>

#include "platform/render/LiveList.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderBatch.h"
#include "platform/render/gl/Driver.h"
#include "platform/render/gl/GpuBatch.h"
#include "platform/render/gl/Quality.h"

namespace korvo::gl {
namespace {

constexpr float kSmallestSeen = 2;  ///< pixels across
/// A software driver shades nothing until it is flushed; in batches it works while more are prepared.
constexpr int kTrianglesPerBatch = 4000;
/// Its shading threads wait idle for the first batch of a picture, so that one is small.
constexpr int kTrianglesInFirstBatch = 1000;

bool IsTranslucent(const Material& material) {
  return material.blend == Blend::Alpha || material.blend == Blend::Additive ||
         material.shading == Shading::RainGlass;
}

/// Near things first, so that what they hide is never shaded. The ground reaches up to the camera but
/// hides little, so size counts against a surface too; less so for roads, which lie on that ground.
float SolidOrder(const Material& material, const Bounds& bounds, float distance) {
  bool onGround = material.shading == Shading::Road || material.decalLevel > 0;
  return distance + Length(bounds.Size()) / (onGround ? 10 : 4);
}

}  // namespace

void WorldPass::Draw(const View& view, const Framebuffer& target, Graphics::FrameStats& stats,
                     const ShadowMap* drawnShadows) {
  if (!drawnShadows) shadows.Draw(view, stats);
  Prepare(view, drawnShadows ? *drawnShadows : shadows);
  Paint(view, target, stats);
}

void WorldPass::Prepare(const View& view, const ShadowMap& drawnShadows) {
  // The lamps are known before the surfaces are gathered, for the batches.
  painter.Begin(view, drawnShadows);
  Gather(view);
}

void WorldPass::Paint(const View& view, const Framebuffer& target, Graphics::FrameStats& stats) {
  target.Bind();
  Color background = view.camera.background.value_or(kBlack);
  glClearColor(background.r, background.g, background.b, background.a);
  glDepthMask(true);
  glClear(GL_DEPTH_BUFFER_BIT | (view.camera.background ? GL_COLOR_BUFFER_BIT : 0));
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);

  if (!view.camera.target) Rehearse(view);
  Submit(solid, stats);
  if (!view.camera.background) sky.Draw(view);
  Submit(translucent, stats);
  glDisable(GL_DEPTH_TEST);
  target.Resolve();
}

void WorldPass::Rehearse(const View& view) {
  uint64_t additions = LiveList<MeshRenderer>::Additions();
  if (std::exchange(rehearsedAdditions, additions) == additions) return;
  for (const MeshRenderer* renderer : LiveList<MeshRenderer>::All())
    if (view.Sees(*renderer))
      for (const MaterialPtr& material : renderer->materials)
        if (material) painter.Rehearse(material);
}

void WorldPass::Gather(const View& view) {
  solid.clear();
  translucent.clear();
  batches.clear();
  RenderBatch::RefreshAll();
  float detailReach = Quality::Current().detailReach;
  for (const MeshRenderer* renderer : LiveList<MeshRenderer>::All()) {
    if (!view.Sees(*renderer)) continue;
    Bounds bounds = renderer->WorldBounds();
    if (bounds.Empty() || !view.frustum.Touches(bounds)) continue;
    float distance = DistanceTo(bounds, view.eye);
    const Mesh* mesh =
        renderer->MeshAt(distance / detailReach, renderer->GroupDistance(view.eye, distance) / detailReach);
    if (!mesh || Length(bounds.Size()) < kSmallestSeen * view.PixelSpan(distance)) continue;

    RenderBatch* batch =
        RenderBatch::ChooseIn(batches, &view.camera, RenderBatch::Pass::View, *renderer, mesh);
    for (size_t slot = 0; slot < std::min(mesh->slots.size(), renderer->materials.size()); ++slot)
      if (!batch || !batch->Takes(*renderer, slot)) AddSlot(view, *renderer, *mesh, slot, bounds, distance);
  }
  for (RenderBatch* batch : batches) AddBatch(view, *batch);
  // Painted marks lie on solid things, so they go under everything else that is see-through.
  for (Surface& surface : translucent)
    if (surface.material->decalLevel > 0) surface.distance = 1e6f - surface.material->decalLevel;
  billboards.Gather(view, translucent);
  std::ranges::stable_sort(solid, std::less(), &Surface::distance);
  std::ranges::stable_sort(translucent, std::greater(), &Surface::distance);
}

void WorldPass::AddSlot(const View& view, const MeshRenderer& renderer, const Mesh& mesh, size_t slot,
                        const Bounds& bounds, float distance) {
  const Material* material = renderer.materials[slot].get();
  if (!material || mesh.slots[slot].empty()) return;
  if (view.camera.target && material->Resolved().map == view.camera.target.get()) return;  // a mirror
  bool blended = IsTranslucent(*material);
  const GpuMesh& gpu = GpuMesh::Of(mesh);
  (blended ? translucent : solid)
      .push_back(
          {.mesh = &gpu,
           .range = gpu.Slot(slot),
           .material = material,
           .objectToWorld = &renderer.Owner().WorldMatrix(),
           .bounds = bounds,
           .distance = blended ? view.DepthOf(bounds.Center()) : SolidOrder(*material, bounds, distance)});
}

void WorldPass::AddBatch(const View& view, RenderBatch& batch) {
  const RenderBatch::Picture& picture = batch.Finish();
  // A part's slots may lie in one plane, where the later one shows, so a batch's draws keep their order:
  // one place among the solids for all of them, that of the nearest.
  float order = 1e30f;
  for (const RenderBatch::Draw& draw : picture.draws)
    order = std::min(order, SolidOrder(*draw.material, draw.bounds, DistanceTo(draw.bounds, view.eye)));
  for (const RenderBatch::Draw& draw : picture.draws) {
    const Material& material = *draw.material;
    if (view.camera.target && material.Resolved().map == view.camera.target.get()) continue;  // a mirror
    if (material.shading != Shading::Unlit && !painter.LampsFit(draw.bounds)) {
      // More lamps reach the whole than one draw can take: each part gets the ones that reach it.
      for (uint32_t member : draw.members) {
        const MeshRenderer& renderer = *batch.Member(member);
        const Mesh& mesh = *batch.ChosenMesh(picture, member);
        Bounds bounds = renderer.WorldBounds();
        for (size_t slot = 0; slot < std::min(mesh.slots.size(), renderer.materials.size()); ++slot)
          if (batch.InDraw(renderer, slot, draw))
            AddSlot(view, renderer, mesh, slot, bounds, DistanceTo(bounds, view.eye));
      }
      continue;
    }
    // Only bodywork can be dirty, and the layout with each vertex's own place is kept for it.
    bool dirty = material.shading == Shading::Vehicle;
    solid.push_back({.mesh = &GpuBatch::Of(batch, picture, draw.moving),
                     .range = {draw.first, draw.count},
                     .material = draw.material,
                     .objectToWorld = &batch.Owner().WorldMatrix(),
                     .bounds = draw.bounds,
                     .distance = order,
                     .placed = dirty ? &GpuBatch::Of(batch, picture, draw.moving, true) : nullptr});
  }
}

void WorldPass::Submit(const std::vector<Surface>& surfaces, Graphics::FrameStats& stats) {
  int flushedAt = stats.triangles, batch = kTrianglesInFirstBatch;
  for (const Surface& surface : surfaces) {
    if (stats.triangles - flushedAt > batch && Driver::Get().software) {
      glFlush();
      flushedAt = stats.triangles;
      batch = kTrianglesPerBatch;
    }
    painter.Draw(surface);
    stats.triangles += surface.range.count / 3;
    ++stats.drawCalls;
  }
  painter.End();
}

}  // namespace korvo::gl
