/*
 * Puts the overlay's vertices into clip space, streams them into one mesh, then draws its runs in
 * order, so later runs cover earlier ones.
 */
#include "platform/render/gl/OverlayPass.h"

#include "platform/render/gl/GpuTexture.h"
#include "platform/render/gl/SurfacePainter.h"

namespace korvo::gl {

void OverlayPass::Draw(const Overlay& overlay, PixelSize window, int scale, Graphics::FrameStats& stats) {
  Vec2 size(window);
  vertices.clear();
  for (const Overlay::Vertex& vertex : overlay.vertices)
    vertices.push_back(
        {.position = {vertex.position / size * 2.f - 1.f, 0}, .uv = vertex.uv, .color = vertex.color});
  mesh.Stream(vertices, overlay.indices);

  SetBlend(Blend::Alpha);
  glEnable(GL_SCISSOR_TEST);
  for (const Overlay::Run& run : overlay.runs) {
    // With an 800 wide window at scale 2, a clip from 10.2 to 900 becomes 20 to 1600 pixels.
    glm::ivec4 clip(glm::round(glm::clamp(run.clip, Vec4(0), Vec4(size, size)) * static_cast<float>(scale)));
    // A clip wholly outside the window clamps to no width, and glScissor would refuse a negative
    // one.
    if (run.indexCount == 0 || clip.z <= clip.x || clip.w <= clip.y) continue;
    glScissor(clip.x, clip.y, clip.z - clip.x, clip.w - clip.y);
    if (run.texture) GpuTexture::Bind(TextureUnit::Map, *run.texture);
    (run.texture ? textured : plain).Use();
    mesh.Draw({run.firstIndex, run.indexCount});
    ++stats.drawCalls;
  }
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace korvo::gl
