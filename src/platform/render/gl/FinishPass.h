// Brings the drawn world to its final size, with edge smoothing, grading and the glare of lamps.
#pragma once

#include <map>

#include "platform/render/gl/Framebuffer.h"
#include "platform/render/gl/GpuMesh.h"
#include "platform/render/gl/View.h"

namespace korvo::gl {

class FinishPass {
 public:
  /// Notes the flares in view, for the next Draw.
  void GatherFlares(const View& view);
  /// Draws over the whole of the bound framebuffer.
  void Draw(const Framebuffer& world, bool graded);

 private:
  struct FlareRun {
    TexturePtr look;
    IndexRange range;
  };

  void DrawFlares(const Framebuffer& world);

  std::map<std::vector<std::string>, Program> programs;
  Program flareProgram{"flare", {}};
  QuadList flareQuads;
  GpuMesh flareMesh;
  std::vector<FlareRun> flareRuns;
};

}  // namespace korvo::gl
