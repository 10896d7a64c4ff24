#include "platform/render/gl/Renderer.h"

#include "platform/render/gl/GpuTexture.h"
#include "platform/render/gl/Quality.h"

namespace korvo::gl {
namespace {

constexpr int kMinimisedRate = 20;  ///< frames/s
constexpr int kPhotographSamples = 4;

PixelSize Drawable(PixelSize size) { return glm::clamp(size, 1, Driver::Get().maxSize); }

void Refill(Overlay& overlay, int scale) {
  overlay.vertices.clear();
  overlay.indices.clear();
  overlay.runs.clear();
  overlay.opaque = false;
  if (Overlay::source) Overlay::source(overlay, static_cast<float>(scale));
}

}  // namespace

void Renderer::DrawFrame() {
  GlObject::Collect();
  stats = {};
  if (window.Minimised()) {
    Camera::TakeDue();
    return window.Pace(kMinimisedRate);
  }
  DrawTargets();
  DrawScreen(nullptr, 1, frameWorld);
  lastFrame = stats;
  window.Present(Graphics::Settings().vsync);
  window.Pace(Graphics::Settings().frameCap);
}

Picture Renderer::Capture(int scale) {
  PixelSize size = window.Size();
  scale = std::max(std::min(scale, Driver::Get().maxSize / std::max(size.x, size.y)), 1);
  Framebuffer output({.size = size * scale, .depth = false});
  std::optional<Framebuffer> world;
  DrawTargets();
  DrawScreen(&output, scale, world);
  Picture picture = output.Read();
  for (Rgba8& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

Picture Renderer::Photograph(const Camera& camera, PixelSize size) {
  size = Drawable(size);
  Framebuffer world({.size = size, .samples = kPhotographSamples}), output({.size = size, .depth = false});
  DrawWorld(camera, world);
  output.Bind();
  finishPass.Draw(world, false);
  return output.Read();
}

void Renderer::DrawTargets() {
  for (const Camera* camera : Camera::TakeDue())
    if (const Framebuffer* target = GpuTexture::TargetOf(*camera->target))
      worldPass.Draw(View(*camera, target->format.size), *target, stats);
}

void Renderer::DrawWorld(const Camera& camera, const Framebuffer& into) {
  View view(camera, into.format.size);
  worldPass.Draw(view, into, stats);
  finishPass.GatherFlares(view);
}

void Renderer::DrawScreen(const Framebuffer* output, int scale, std::optional<Framebuffer>& world) {
  const GraphicsSettings& settings = Graphics::Settings();
  PixelSize size = window.Size();
  Refill(overlay, scale);
  const Camera* camera = overlay.opaque ? nullptr : Camera::Main();
  if (camera) {
    Vec2 scaled = Vec2(size * scale) * Clamp(settings.renderScale, 0.1f, 1);
    Framebuffer::Format format{.size = Drawable(glm::round(scaled)), .samples = Quality::Current().samples};
    if (!world || world->format != format) world.emplace(format);
    DrawWorld(*camera, *world);
  }

  if (output) {
    output->Bind();
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
  }
  if (camera) {
    finishPass.Draw(*world, settings.postProcessing);
  } else {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  overlayPass.Draw(overlay, size, scale, stats);
}

}  // namespace korvo::gl
