// Puts a frame together from the passes: cameras with targets, the main view, then the screens.
#pragma once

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
  /// Leaves `world` empty when there is no camera or the screens hide it.
  void DrawMainView(std::optional<WorldPicture>& world, int scale);
  void DrawWorld(const Camera& camera, WorldPicture& world);
  /// The world and the screens, into the bound framebuffer.
  void Combine(const std::optional<WorldPicture>& world, int scale);

  Window window;  // first: everything below needs its context
  WorldPass worldPass;
  FinishPass finishPass;
  OverlayPass overlayPass;
  Overlay overlay;
  std::optional<WorldPicture> frameWorld;
  Graphics::FrameStats stats, lastFrame;
};

}  // namespace korvo::gl
