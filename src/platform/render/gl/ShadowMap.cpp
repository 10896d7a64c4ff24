/*
 * Renders depth as seen from the sun into a square map that covers a sphere in front of the
 * camera. Draw decides whether the view has shadows, sizes the map, aims it and draws the casters.
 * Aim leaves `centre`, `radius` and `offsetToClip` behind, and the culling, SetUniforms and Covers
 * all rely on them, so they describe the last view drawn. Positions go in relative to the eye,
 * which keeps the numbers small far from the world's origin.
 */
#include "platform/render/gl/ShadowMap.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/LiveList.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderBatch.h"
#include "platform/render/gl/Driver.h"
#include "platform/render/gl/GpuBatch.h"
#include "platform/render/gl/GpuMesh.h"
#include "platform/render/gl/GpuTexture.h"
#include "platform/render/gl/Quality.h"
#include "platform/render/gl/SurfacePainter.h"

namespace korvo::gl {
namespace {

constexpr float kCasterReach = 80;  ///< m towards the sun, beyond the shadowed sphere
constexpr float kSunStep = 0.2f;    ///< degrees; following the sun smoothly would make every edge crawl
constexpr float kFadeFrom = 0.8f;   ///< share of the radius
constexpr float kFaintestSun = 0.01f;
constexpr float kSmallestCaster = 4;  ///< texels across

// Blended surfaces and decals throw no shadow. Cutouts do, with their holes.
bool CastsShadow(const Material& material) {
  return (material.blend == Blend::Opaque || material.blend == Blend::Cutout) && material.decalLevel == 0;
}

}  // namespace

void ShadowMap::Draw(const View& view, Graphics::FrameStats& stats) {
  bool wanted = view.sun && view.sun->intensity > kFaintestSun && view.camera.shadows &&
                Graphics::Settings().shadowDistance > 0;
  // Set even when there is nothing to draw, since InUse and Covers go by it. The old map and its
  // aim then stay but are not to be used.
  mode = wanted ? view.sun->shadows : Shadows::Off;
  if (mode == Shadows::Off) return;

  Allocate(std::min(Quality::Current().shadowMapSize, Driver::Get().maxSize));
  Aim(view);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size, size);
  SetBlend(Blend::Opaque);
  glEnable(GL_DEPTH_TEST);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths away from the sun, more on steep faces, so that lit surfaces do not
  // shadow themselves.
  glPolygonOffset(1.2f, 3);
  DrawCasters(view, stats);
  // Left as the other passes leave it: on the software driver the window's picture is put together next.
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  BindTexture(TextureUnit::ShadowMap, *depth);
}

void ShadowMap::Allocate(int newSize) {
  // `size` starts at 0, so the first call always gets past this.
  if (size == newSize) return;
  size = newSize;
  AllocateTexture(depth.emplace(GlObject::Kind::Texture), GL_DEPTH_COMPONENT16, PixelSize(size), GL_LINEAR);
  // Sampling now returns the result of a depth comparison, and linear filtering blends
  // neighbouring results into a softer edge.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, *depth, 0);
}

void ShadowMap::Aim(const View& view) {
  // For unit vectors this distance is nearly the angle in radians: the map turns only once the sun
  // has moved by about 0.0035.
  if (Distance(toSun, view.toSun) > kSunStep * kDegToRad) toSun = view.toSun;
  // A sphere keeps its size as the camera turns, and it moves by whole texels, so edges hold still.
  float distance = std::min(Graphics::Settings().shadowDistance, view.camera.farPlane);
  // For a distance of 100 m the radius is 60 and the centre lies 40 m ahead, so the sphere runs
  // from 20 m behind the eye to 100 m before it.
  radius = distance * 0.6f;
  centre = view.eye + view.forward * (distance - radius);
  // Turns world directions into the light's, with depth growing away from the sun. The second axis
  // changes when the sun is nearly along z, as the two must not be parallel.
  Quat toLight = Inverse(LookRotation(-toSun, std::abs(toSun.z) < 0.95f ? kForward : kRight));
  float texel = 2 * radius / size;
  // At radius 60 and 2048 pixels a texel is about 0.059 m, and the centre moves in steps of that.
  Vec3 origin = glm::round(toLight * centre / texel) * texel;
  // The depth range starts further towards the sun than the sphere, so that casters outside it
  // still throw shadows in: for radius 60 it runs from -140 to 60.
  offsetToClip = glm::orthoLH_NO(-radius, radius, -radius, radius, -radius - kCasterReach, radius) *
                 Compose(toLight * view.eye - origin, toLight);
}

void ShadowMap::DrawCasters(const View& view, Graphics::FrameStats& stats) {
  // `offsetToClip` expects offsets from the eye, while the bounds are in world space, hence the
  // shift.
  Frustum volume(offsetToClip * Compose(-view.eye));
  // About 0.23 m at radius 60 and 2048 pixels, compared below with the diagonal of the bounds.
  float smallest = kSmallestCaster * 2 * radius / size;
  RenderBatch::RefreshAll();
  batches.clear();
  for (const MeshRenderer* renderer : LiveList<MeshRenderer>::All()) {
    if (!renderer->castShadows || !view.Sees(*renderer)) continue;
    Bounds bounds = renderer->WorldBounds();
    if (bounds.Empty() || !volume.Touches(bounds) || Length(bounds.Size()) < smallest) continue;
    // Nothing is gained from a caster whose shadow falls wholly out of sight.
    Bounds swept = bounds;
    // Carries the caster down to the far side of the sphere: one whose centre is 20 m sunward of
    // the middle, at radius 60, falls 80 m. Past the far side the max gives 0, as a negative fall
    // would sweep towards the sun.
    Vec3 fall = -toSun * std::max(Dot(bounds.Center() - centre, toSun) + radius, 0.f);
    swept.Include(Bounds{bounds.min + fall, bounds.max + fall});
    if (!view.frustum.Touches(swept)) continue;
    // A larger reach shortens the distance that detail is chosen by: at 1.5, an object 90 m away
    // is treated as if at 60.
    float distance = DistanceTo(bounds, view.eye), reach = Quality::Current().detailReach;
    const Mesh* mesh =
        renderer->MeshAt(distance / reach, renderer->GroupDistance(view.eye, distance) / reach);
    if (!mesh) continue;

    // May be null. Slots that the batch takes are skipped below and drawn with the batches at the
    // end.
    RenderBatch* batch =
        RenderBatch::ChooseIn(batches, &view.camera, RenderBatch::Pass::Shadows, *renderer, mesh);
    const Mat4& world = renderer->Owner().WorldMatrix();
    Mat4 objectToClip = offsetToClip * view.FromEye(world);
    const GpuMesh& gpu = GpuMesh::Of(*mesh);
    // Neighbouring solid slots lie end to end, and a shadow needs nothing of their materials but their
    // sidedness, so each run of them is drawn at once.
    size_t slots = std::min(mesh->slots.size(), renderer->materials.size());
    for (size_t slot = 0; slot < slots; ++slot) {
      const Material* material = renderer->materials[slot].get();
      if (!material || !CastsShadow(*material) || mesh->slots[slot].empty()) continue;
      if (batch && batch->Takes(*renderer, slot)) continue;
      // A cutout needs its own map bound, so it neither starts nor joins a run.
      Texture* holes = material->blend == Blend::Cutout ? material->Resolved().map : nullptr;
      IndexRange range = gpu.Slot(slot);
      while (!holes && slot + 1 < slots) {
        const Material* next = renderer->materials[slot + 1].get();
        bool joins = next && CastsShadow(*next) && next->blend != Blend::Cutout &&
                     next->twoSided == material->twoSided && !(batch && batch->Takes(*renderer, slot + 1));
        // An empty slot does not break a run, whatever its material.
        if (!joins && !mesh->slots[slot + 1].empty()) break;
        IndexRange more = gpu.Slot(++slot);
        // Measured from the run's start: 300 indices from 0, then 150 from 300, make 450. `slot`
        // has moved on too, so the outer loop does not draw the joined slots again.
        range.count = more.first + more.count - range.first;
      }
      DrawCaster(gpu, range, *material, world, objectToClip, stats);
    }
  }
  // Only now has every renderer been offered to its batch, so the batches can be finished.
  for (RenderBatch* batch : batches) {
    const RenderBatch::Picture& picture = batch->Finish();
    const Mat4& world = batch->Owner().WorldMatrix();
    Mat4 objectToClip = offsetToClip * view.FromEye(world);
    for (const RenderBatch::Draw& draw : picture.draws)
      DrawCaster(GpuBatch::Of(*batch, picture, draw.moving), {draw.first, draw.count}, *draw.material, world,
                 objectToClip, stats);
  }
}

void ShadowMap::DrawCaster(const GpuMesh& mesh, IndexRange range, const Material& material, const Mat4& world,
                           const Mat4& objectToClip, Graphics::FrameStats& stats) {
  Texture* holes = material.blend == Blend::Cutout ? material.Resolved().map : nullptr;
  if (holes) GpuTexture::Bind(TextureUnit::Map, *holes);
  Program& program = holes ? cutout : solid;
  program.Use();
  program.Set("uObjectToClip", objectToClip);
  SetFaces(material.twoSided, world);
  mesh.Draw(range);
  stats.shadowTriangles += range.count / 3;
  ++stats.drawCalls;
}

bool ShadowMap::Wide() const { return mode == Shadows::Soft && Quality::Current().wideShadows; }

// Call after Draw, with the program in use. For hard shadows the edge pair (4, -1.5), read as
// factor and offset, maps 0.375 to 0 and 0.625 to 1.
void ShadowMap::SetUniforms(Program& program, const View& view) const {
  float texel = 2 * radius / size;
  // Takes clip space, -1..1, to the 0..1 of texture coordinates and stored depth.
  program.Set("uOffsetToShadow", Compose(Vec3(0.5f), {}, Vec3(0.5f)) * offsetToClip);
  // The lift follows the texel's size in metres, about 0.07 at radius 60 and 2048 pixels. Wide
  // sampling reaches further across a surface and needs more.
  program.Set("uShadowLift", texel * (Wide() ? 1.8f : 1.2f));
  program.Set("uShadowTexel", 1.f / size);
  program.Set("uShadowCentre", centre - view.eye);
  float steepness = 1 / (1 - kFadeFrom * kFadeFrom);
  // A factor and an offset for the squared distance from the centre, which saves a root. The
  // steepness is 1 / 0.36, about 2.78, so the result is 0 at 0.8 of the radius and 1 at the full
  // radius.
  program.Set("uShadowFade", Vec2(steepness / (radius * radius), 1 - steepness));
  // Hard shadows are the filtered ones with their edge steepened, which hides the texels' steps.
  program.Set("uShadowEdge", mode == Shadows::Hard ? Vec2(4, -1.5f) : Vec2(1, 0));
}

}  // namespace korvo::gl
