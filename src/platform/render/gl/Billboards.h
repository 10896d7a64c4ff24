// Turns particles, lines, sprites and text into see-through surfaces for one view.
#pragma once

#include "platform/render/Particles.h"
#include "platform/render/WorldGraphics.h"
#include "platform/render/gl/SurfacePainter.h"

namespace korvo::gl {

class Billboards {
 public:
  Billboards();
  /// The surfaces hold until the next call.
  void Gather(const View& view, std::vector<Surface>& surfaces);

 private:
  void AddParticles(const View& view, const ParticleEmitter& emitter);
  void AddLine(const View& view, const LineRenderer& line);
  void AddCard(const View& view, const Object& object, Vec2 size, bool faceCamera, Color color, Vec4 uv);

  QuadList quads;
  GpuMesh mesh;
  MaterialPtr blended, glowing;
  Mat4 identity{1};
};

}  // namespace korvo::gl
