// Puts a frame together from the passes: cameras with targets, the main view, then the screens.
#pragma once

#include <array>
#include <optional>

#include "platform/render/gl/Driver.h"
#include "platform/render/gl/FinishPass.h"
#include "platform/render/gl/OverlayPass.h"
#include "platform/render/gl/Window.h"
#include "platform/render/gl/WorldPass.h"

namespace korvo::gl {

class Renderer {
 public:
  Renderer(int width, int height) : window(width, height) {}

  PixelSize WindowSize() const { return window.Size(); }
  bool IsSoftware() const { return Driver::Get().software; }
  Graphics::FrameStats LastFrame() const { return lastFrame; }

  void DrawFrame();
  Picture Capture(int scale);
  void SetIcon(const Picture& picture) { window.SetIcon(picture); }
  Picture Photograph(const Camera& camera, PixelSize size);

 private:
  void DrawTargets();
  /// The main view's picture, or nothing when there is no camera or the screens hide it.
  std::optional<Framebuffer::Format> MainFormat(int scale) const;
  /// Leaves `world` empty when there is no camera or the screens hide it.
  void DrawMainView(std::optional<WorldPicture>& world, int scale, const ShadowMap* drawnShadows = nullptr);
  void DrawWorld(const Camera& camera, WorldPicture& world, const ShadowMap* drawnShadows = nullptr);
  /// The second half of a main view whose surfaces were gathered in `view`.
  void PaintMainView(const View& view, const Framebuffer::Format& format);
  /// The world and the screens, into the bound framebuffer.
  void Combine(const std::optional<WorldPicture>& world, int scale);

  Window window;  // first: everything below needs its context
  WorldPass worldPass;
  FinishPass finishPass;
  OverlayPass overlayPass;
  Overlay overlay;
  std::optional<WorldPicture> frameWorld;
  /// The main view's shadows, drawn while the software driver still shades the last picture with the other.
  std::array<ShadowMap, 2> aheadShadows;
  size_t aheadIndex = 0;
  Graphics::FrameStats stats, lastFrame;
};

}  // namespace korvo::gl
