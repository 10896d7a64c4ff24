/*
 * Gathers the lamp glare of one view as quads in clip space, then draws the finished picture over
 * whatever framebuffer is bound. GatherFlares fills the quads and runs that Draw reads later, and
 * they stay until it is called again. Draw samples the world's textures, so a multisampled world
 * must be resolved first.
 */
#include "platform/render/gl/FinishPass.h"

#include "platform/render/LiveList.h"
#include "platform/render/gl/GpuTexture.h"
#include "platform/render/gl/Patterns.h"
#include "platform/render/gl/Quality.h"
#include "platform/render/gl/SurfacePainter.h"

namespace korvo::gl {
namespace {

constexpr float kFlareGrowsFrom = 25;  ///< m; beyond it a flare shrinks more slowly than its lamp
constexpr float kLargestFlare = 0.2f;  ///< half its size, in half picture heights
constexpr float kLampDepth = 0.25f;    ///< m; a lamp's own glass and housing do not hide it

// The matrix takes offsets from the eye, so the eye is subtracted first. The divide needs a point
// in front of the eye.
Vec3 Project(const View& view, Vec3 point) {
  Vec4 clip = view.offsetToClip * Vec4(point - view.eye, 1);
  return Vec3(clip) / clip.w;
}

}  // namespace

void WorldPicture::GatherFlares(const View& view) {
  flareQuads.Clear();
  flareRuns.clear();
  for (const Flare* flare : LiveList<Flare>::All()) {
    Vec3 position = flare->Owner().Position();
    if (!view.Sees(*flare) || !view.frustum.Touches(position, 0)) continue;
    Vec3 ray = view.RayTo(position);
    float distance = Distance(position, view.eye);
    float facing = flare->directional ? Smooth(-Dot(flare->Owner().Forward(), ray) * 1.4f) : 1;
    float fade = flare->fadeDistance > 0 ? 1 - Smooth(distance / flare->fadeDistance) : 1;
    float strength = flare->intensity * flare->color.a * facing * fade * std::sqrt(view.Clearness(distance));
    if (strength < 0.01f) continue;

    // On screen a flare beyond 25 m shrinks with the root of the distance: at 100 m the root of 4
    // doubles its metres, so it looks half as large as at 25 m, not a quarter.
    float metres = flare->size * std::sqrt(std::max(distance / kFlareGrowsFrom, 1.f));
    if (flare->shrinkDistance > 0) metres /= 1 + distance / flare->shrinkDistance;
    // Whole size over whole height equals half size over half height, so 54 pixels of 1080 give
    // 0.05.
    float half = std::min(metres / view.PixelSpan(distance) / view.size.y, kLargestFlare);
    // The probe moves towards the eye by 0.75 m at 100 m, but by at most half the distance, so it
    // cannot pass the eye.
    Vec3 probe = Project(view, position - ray * std::min(kLampDepth + distance * 0.005f, distance / 2));
    flareQuads.Add(Vec3(Vec2(probe), 0), kRight * (half * view.size.y / view.size.x), kUp * half,
                   flare->color.WithAlpha(strength));
    // The shader compares this point with the depth of the picture around it.
    for (Vertex& corner : std::span(flareQuads.vertices).last(4)) corner.normal = probe * 0.5f + 0.5f;
    // Neighbours in the list with the same look share one draw. Add has already appended this
    // flare's six indices, so a run opened by the third flare starts at 18 - 6 = 12.
    if (flareRuns.empty() || flareRuns.back().look != flare->look)
      flareRuns.push_back({flare->look, {flareQuads.IndexCount() - 6, 0}});
    flareRuns.back().range.count += 6;
  }
}

void FinishPass::Draw(const WorldPicture& world, bool graded) {
  std::vector<std::string> switches;
  if (world.framebuffer.format.samples == 0 && Quality::Current().smoothEdges)
    switches.emplace_back("SMOOTH_EDGES");
  if (graded) switches.emplace_back("GRADE");
  // A variant is built on its first use only. The switches are pushed in a fixed order, so the
  // same choice gives the same key.
  Program& program = programs.try_emplace(switches, "finish", switches).first->second;
  program.Use();
  program.Set("uTexel", 1.f / Vec2(world.framebuffer.format.size));
  BindTexture(TextureUnit::Map, world.framebuffer.ColorTexture());
  SetBlend(Blend::Opaque);
  DrawScreenTriangle();
  if (!world.flareRuns.empty()) DrawFlares(world);
}

void FinishPass::DrawFlares(const WorldPicture& world) {
  flareMesh.Stream(world.flareQuads.vertices, world.flareQuads.indices);
  flareProgram.Use();
  flareProgram.Set("uTexel", 1.f / Vec2(world.framebuffer.format.size));
  BindTexture(TextureUnit::Depth, world.framebuffer.DepthTexture());
  SetBlend(Blend::Additive);
  for (const WorldPicture::FlareRun& run : world.flareRuns) {
    // A flare without a look of its own gets the star.
    GpuTexture::Bind(TextureUnit::Map, run.look ? *run.look : Patterns::Star());
    flareMesh.Draw(run.range);
  }
}

}  // namespace korvo::gl
