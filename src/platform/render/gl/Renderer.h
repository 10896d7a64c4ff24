// Puts a frame together from the passes: cameras with targets, the main view, then the screens.
#pragma once

#include <optional>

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
  Picture Photograph(const Camera& camera, PixelSize size);

 private:
  void DrawTargets();
  void DrawWorld(const Camera& camera, const Framebuffer& into);
  /// The world and the screens, into `output` or else the window.
  void DrawScreen(const Framebuffer* output, int scale, std::optional<Framebuffer>& world);

  Window window;  // first: everything below needs its context
  WorldPass worldPass;
  FinishPass finishPass;
  OverlayPass overlayPass;
  Overlay overlay;
  std::optional<Framebuffer> frameWorld;
  Graphics::FrameStats stats, lastFrame;
};

}  // namespace korvo::gl
