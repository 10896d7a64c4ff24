// The sun's shadows over the stretch of world in front of a camera.
#pragma once

#include <optional>

#include "platform/render/gl/GpuMesh.h"
#include "platform/render/gl/View.h"

namespace korvo {
class Material;
class RenderBatch;
}  // namespace korvo

namespace korvo::gl {

class ShadowMap {
 public:
  /// Draws the casters, if this view has shadows at all, and leaves the map bound to its texture unit.
  void Draw(const View& view, Graphics::FrameStats& stats);
  bool InUse() const { return mode != Shadows::Off; }
  /// Whether anything inside the bounds can be in shadow in the last view drawn.
  bool Covers(const Bounds& bounds) const { return InUse() && DistanceTo(bounds, centre) < radius; }
  bool Wide() const;
  void SetUniforms(Program& program, const View& view) const;

 private:
  void Allocate(int newSize);
  void Aim(const View& view);
  void DrawCasters(const View& view, Graphics::FrameStats& stats);
  void DrawCaster(const GpuMesh& mesh, IndexRange range, const Material& material, const Mat4& world,
                  const Mat4& objectToClip, Graphics::FrameStats& stats);

  Program solid{"caster", {}}, cutout{"caster", {"CUTOUT"}};
  GlObject framebuffer{GlObject::Kind::Framebuffer};
  std::optional<GlObject> depth;
  int size = 0;  ///< pixels
  Shadows mode = Shadows::Off;
  Vec3 centre, toSun;
  float radius = 0;  ///< m
  Mat4 offsetToClip;
  std::vector<RenderBatch*> batches;  ///< those with casters in this map
};

}  // namespace korvo::gl
