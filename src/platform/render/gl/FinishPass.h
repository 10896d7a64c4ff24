// Brings the drawn world to its final size, with edge smoothing, grading and the glare of lamps.
#pragma once

#include <map>
#include <utility>

#include "platform/render/gl/Framebuffer.h"
#include "platform/render/gl/GpuMesh.h"
#include "platform/render/gl/View.h"

namespace korvo::gl {

/// The main view as drawn, before it is finished.
struct WorldPicture {
  struct FlareRun {
    TexturePtr look;
    IndexRange range;
  };

  explicit WorldPicture(Framebuffer::Format format) : framebuffer(std::move(format)) {}
  void GatherFlares(const View& view);

  Framebuffer framebuffer;
  QuadList flareQuads;  ///< in clip space
  std::vector<FlareRun> flareRuns;
};

class FinishPass {
 public:
  /// Draws over the whole of the bound framebuffer.
  void Draw(const WorldPicture& world, bool graded);

 private:
  void DrawFlares(const WorldPicture& world);

  std::map<std::vector<std::string>, Program> programs;
  Program flareProgram{"flare", {}};
  GpuMesh flareMesh;
};

}  // namespace korvo::gl
