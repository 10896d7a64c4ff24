// Draws triangles with a material. Each combination of features gets a program of its own, because a
// software driver pays for every instruction of a shader whether or not a branch skips it.
#pragma once

#include <unordered_map>

#include "platform/render/Material.h"
#include "platform/render/gl/GpuMesh.h"
#include "platform/render/gl/Lamps.h"
#include "platform/render/gl/ShadowMap.h"

namespace korvo::gl {

/// Sets blending, and depth writing to suit it.
void SetBlend(Blend blend);
/// Culls the faces that look away, allowing for a matrix that mirrors.
void SetFaces(bool twoSided, const Mat4& objectToWorld);

/// One draw call.
struct Surface {
  const GpuMesh* mesh = nullptr;
  IndexRange range;
  const Material* material = nullptr;
  const Mat4* objectToWorld = nullptr;
  Bounds bounds;
  Texture* map = nullptr;  ///< in place of the material's
  float distance = 0;      ///< m, to sort by
  /// A batch's draw again, in the layout whose vertices tell the shaders their place in their own part.
  const GpuMesh* placed = nullptr;
};

class SurfacePainter {
 public:
  SurfacePainter();
  /// The view and its shadows must outlast the draws.
  void Begin(const View& newView, const ShadowMap& newShadows);
  void Draw(const Surface& surface);
  /// Whether every lamp that reaches the bounds lights a draw there, so that a draw of several things
  /// lights each as a draw of its own would.
  bool LampsFit(const Bounds& bounds) const;
  /// Draws nothing visible, but makes the driver do all that the material's first real draw would.
  void Rehearse(const MaterialPtr& material);
  void End();

 private:
  struct Finish;

  void Draw(const Surface& surface, bool shadowed);
  Program& Use(uint32_t features);
  void SetViewUniforms(Program& program, uint32_t features) const;
  void SetLitUniforms(Program& program, const Finish& finish, const Mat4& objectToWorld) const;

  std::unordered_map<uint32_t, Program> programs;
  const View* view = nullptr;
  const ShadowMap* shadows = nullptr;
  uint64_t viewNumber = 0;
  std::unordered_map<const Material*, std::weak_ptr<Material>> rehearsed;
  GpuMesh speck;  ///< a triangle of no size
  Lamps lamps;
  Lamps::Choice chosenLamps;
};

}  // namespace korvo::gl
