// Draws everything that one camera sees.
#pragma once

#include "platform/render/gl/Billboards.h"
#include "platform/render/gl/Framebuffer.h"
#include "platform/render/gl/SkyPass.h"

namespace korvo {
class MeshRenderer;
class RenderBatch;
}  // namespace korvo

namespace korvo::gl {

class WorldPass {
 public:
  /// Shadows already drawn for this view may be handed in; otherwise the pass draws its own.
  void Draw(const View& view, const Framebuffer& target, Graphics::FrameStats& stats,
            const ShadowMap* drawnShadows = nullptr);
  /// Draw in two halves, for a caller with a wait to fill between them: what the view sees with its drawn
  /// shadows is gathered, and later handed to the driver. Nothing may be drawn with the pass in between.
  void Prepare(const View& view, const ShadowMap& drawnShadows);
  void Paint(const View& view, const Framebuffer& target, Graphics::FrameStats& stats);

 private:
  /// Readies the materials of newly enabled renderers, in sight or not, so that the pause for painting
  /// textures and compiling shaders comes with the loading and not in the middle of a drive.
  void Rehearse(const View& view);
  void Gather(const View& view);
  void AddSlot(const View& view, const MeshRenderer& renderer, const Mesh& mesh, size_t slot,
               const Bounds& bounds, float distance);
  void AddBatch(const View& view, RenderBatch& batch);
  void Submit(const std::vector<Surface>& surfaces, Graphics::FrameStats& stats);

  ShadowMap shadows;
  SurfacePainter painter;
  Billboards billboards;
  SkyPass sky;
  std::vector<Surface> solid, translucent;
  std::vector<RenderBatch*> batches;  ///< those with something in view
  uint64_t rehearsedAdditions = 0;
};

}  // namespace korvo::gl
