// One shape of the modelling kit while it is being made: faces that share points, and so can be shaded
// as curved where they meet gently.
#pragma once

#include <vector>

#include "platform/render/Mesh.h"

namespace korvo {

class Facets {
 public:
  using Rows = std::vector<std::vector<Vec3>>;
  enum class Ends { Open, Looped, Capped };

  /// One flat face, looking along the turn of its points.
  explicit Facets(const std::vector<Vec3>& polygon);
  /// Quads between rows, looking along Cross(along a row, to the next row). A row may be a single spot.
  Facets(const Rows& rows, Ends ends);

  /// Turns a looped surface inside out if it looks inwards.
  Facets& FaceOutwards();
  /// Runs the texture round and along the rows, where it would otherwise lie flat on each face.
  Facets& Unwrap();
  void Bake(float creaseAngle, float uvScale, std::vector<Vertex>& vertices,
            std::vector<uint32_t>& indices) const;

 private:
  struct Corner {
    int point;
    Vec2 uv;
  };
  struct Face {
    std::vector<Corner> corners;
    Vec3 normal;
    float area = 0;
    bool cap = false;
  };

  void AddFace(std::vector<Corner> corners, bool cap);
  float Volume() const;

  std::vector<Vec3> points;
  std::vector<Face> faces;
  std::vector<Face> missingCaps;  ///< of an open tube; they only help to tell inside from outside
  bool unwrapped = false;
};

/// Where a point lies on a flat face seen from its front, upright: metres to the right and up.
Vec2 FlatCoordinates(Vec3 point, Vec3 normal);

}  // namespace korvo
