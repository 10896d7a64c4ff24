/*
 * Refills the overlay, draws the due cameras' targets and the main view, then joins world and
 * screens in the window's framebuffer. With a software driver the order changes: the window shows
 * the world picture left by the last frame, and the new one is painted after presenting.
 * `frameWorld` carries that picture across frames, and `aheadIndex` swaps two shadow maps with it.
 * Captures and photographs use world pictures of their own and leave `frameWorld` alone.
 */
#include "platform/render/gl/Renderer.h"

#include "platform/render/gl/GpuTexture.h"
#include "platform/render/gl/Quality.h"

namespace korvo::gl {
namespace {

constexpr int kMinimisedRate = 20;  ///< frames/s
constexpr int kPhotographSamples = 4;

// Keeps at least one pixel each way, so a window of no height still gives a valid framebuffer.
PixelSize Drawable(PixelSize size) { return glm::clamp(size, 1, Driver::Get().maxSize); }

void Refill(Overlay& overlay, int scale) {
  // `opaque` is cleared as well, so the source has to set it anew at each refill.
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
  // Comes before any choice about the main view, because `opaque` decides whether that is drawn at
  // all.
  Refill(overlay, 1);
  // A software driver shades on other threads. Showing each world picture one frame later lets it do so
  // while the game simulates, instead of each waiting for the other.
  bool ahead = IsSoftware() && frameWorld && !overlay.opaque;
  std::optional<Framebuffer::Format> aheadFormat;
  std::optional<View> aheadView;
  if (ahead) {
    // The shadows and the other cameras' pictures go to the driver before it is waited for, into a
    // shadow map that the picture still being shaded does not read, and what the main camera sees is
    // gathered in that wait too.
    aheadFormat = MainFormat(1);
    if (aheadFormat) {
      aheadIndex = 1 - aheadIndex;
      aheadView.emplace(*Camera::Main(), aheadFormat->size);
      aheadShadows[aheadIndex].Draw(*aheadView, stats);
    }
    DrawTargets();
    // Paint later uses what this leaves in `worldPass`. DrawTargets draws with the same pass, so
    // it has to be done by now.
    if (aheadView) worldPass.Prepare(*aheadView, aheadShadows[aheadIndex]);
  } else {
    DrawTargets();
    DrawMainView(frameWorld, 1);
  }
  glFlush();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, window.Size().x, window.Size().y);
  // When working ahead, the world here is the last frame's while the screens are already this
  // frame's.
  Combine(frameWorld, 1);
  window.Present(Graphics::Settings().vsync);
  if (ahead) {
    if (aheadView) {
      PaintMainView(*aheadView, *aheadFormat);
    } else {
      // With no picture kept, the next frame cannot work ahead and draws its main view directly,
      // so an old picture never comes back.
      frameWorld.reset();
    }
    glFlush();
  }
  lastFrame = stats;
  window.Pace(Graphics::Settings().frameCap);
}

Picture Renderer::Capture(int scale) {
  PixelSize size = window.Size();
  // For a window 1920 wide and a driver limit of 8192, a scale of 8 is cut to 4. The inner max
  // avoids dividing by zero.
  scale = std::max(std::min(scale, Driver::Get().maxSize / std::max(size.x, size.y)), 1);
  Framebuffer output({.size = size * scale, .depth = false});
  std::optional<WorldPicture> world;
  Refill(overlay, scale);
  DrawTargets();
  DrawMainView(world, scale);
  // Drawing the world bound other framebuffers, so the output is bound only now.
  output.Bind();
  Combine(world, scale);
  Picture picture = output.Read();
  // Blending the screens also changes alpha, which would leave holes in the saved picture.
  for (Rgba8& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

Picture Renderer::Photograph(const Camera& camera, PixelSize size) {
  size = Drawable(size);
  WorldPicture world({.size = size, .samples = kPhotographSamples});
  Framebuffer output({.size = size, .depth = false});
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

std::optional<Framebuffer::Format> Renderer::MainFormat(int scale) const {
  if (!Camera::Main() || overlay.opaque) return std::nullopt;
  // The render scale applies to the world alone: at 0.5, a 1920 by 1080 window gets a 960 by 540
  // world under full-size screens.
  Vec2 scaled = Vec2(window.Size() * scale) * Clamp(Graphics::Settings().renderScale, 0.1f, 1);
  return Framebuffer::Format{.size = Drawable(glm::round(scaled)), .samples = Quality::Current().samples};
}

void Renderer::DrawMainView(std::optional<WorldPicture>& world, int scale, const ShadowMap* drawnShadows) {
  std::optional<Framebuffer::Format> format = MainFormat(scale);
  if (!format) return world.reset();
  // The picture is rebuilt only when its size or sample count changes, not every frame.
  if (!world || world->framebuffer.format != *format) world.emplace(*format);
  DrawWorld(*Camera::Main(), *world, drawnShadows);
}

void Renderer::DrawWorld(const Camera& camera, WorldPicture& world, const ShadowMap* drawnShadows) {
  View view(camera, world.framebuffer.format.size);
  worldPass.Draw(view, world.framebuffer, stats, drawnShadows);
  world.GatherFlares(view);
}

void Renderer::PaintMainView(const View& view, const Framebuffer::Format& format) {
  if (!frameWorld || frameWorld->framebuffer.format != format) frameWorld.emplace(format);
  worldPass.Paint(view, frameWorld->framebuffer, stats);
  frameWorld->GatherFlares(view);
}

void Renderer::Combine(const std::optional<WorldPicture>& world, int scale) {
  if (world) {
    finishPass.Draw(*world, Graphics::Settings().postProcessing);
  } else {
    // Nothing else covers the background here, and the screens are blended over it.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  overlayPass.Draw(overlay, window.Size(), scale, stats);
}

}  // namespace korvo::gl
