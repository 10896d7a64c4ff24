// Triangles. A mesh may be made on any thread, never changes once shared, and is uploaded when first drawn.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

namespace korvo {

namespace gl {
class GpuMesh;
}

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  Rgba8 color;  ///< multiplies the material's colour
};

/// A vertex gathered into a batch: placed in the batch's space, and where it was in its own mesh.
struct BatchVertex {
  Vertex vertex;
  Vec3 local;
};

struct Mesh {
  std::vector<Vertex> vertices;
  /// Indices, one list per material slot. Triangle a, b, c faces along Cross(b - a, c - a).
  std::vector<std::vector<uint32_t>> slots;
  Bounds bounds;
  mutable std::shared_ptr<gl::GpuMesh> gpu;

  size_t TriangleCount() const {
    size_t count = 0;
    for (const auto& indices : slots) count += indices.size() / 3;
    return count;
  }
};
using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace korvo
