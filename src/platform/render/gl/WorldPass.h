// Draws everything that one camera sees.
#pragma once

#include "platform/render/gl/Billboards.h"
#include "platform/render/gl/Framebuffer.h"
#include "platform/render/gl/SkyPass.h"

namespace korvo::gl {

class WorldPass {
 public:
  void Draw(const View& view, const Framebuffer& target, Graphics::FrameStats& stats);

 private:
  void Gather(const View& view);
  void Paint(const std::vector<Surface>& surfaces, Graphics::FrameStats& stats);

  ShadowMap shadows;
  SurfacePainter painter;
  Billboards billboards;
  SkyPass sky;
  std::vector<Surface> solid, translucent;
};

}  // namespace korvo::gl
