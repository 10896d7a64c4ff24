// Draws the screens.
#pragma once

#include "platform/render/Graphics.h"
#include "platform/render/Overlay.h"
#include "platform/render/gl/GpuMesh.h"
#include "platform/render/gl/Program.h"

namespace korvo::gl {

class OverlayPass {
 public:
  /// Draws into the bound framebuffer, which has `scale` pixels to each of the window's.
  void Draw(const Overlay& overlay, PixelSize window, int scale, Graphics::FrameStats& stats);

 private:
  Program plain{"overlay", {}}, textured{"overlay", {"MAP"}};
  std::vector<Vertex> vertices;
  GpuMesh mesh;
};

}  // namespace korvo::gl
