// Vertices and indices on the graphics card.
#pragma once

#include <span>

#include "platform/render/Mesh.h"
#include "platform/render/gl/GlObject.h"

namespace korvo::gl {

struct IndexRange {
  uint32_t first = 0, count = 0;
};

class GpuMesh {
 public:
  GpuMesh();
  /// For a batch's vertices, which also carry where each was in its own mesh. Only a layout that is
  /// `local` shows the shaders that place, as a software driver sets up anew for each change of layout.
  struct Batched {
    bool local = false;
  };
  explicit GpuMesh(Batched how);
  /// Over the vertices of another batched mesh, with the indices of `indices` or else its own.
  GpuMesh(Batched how, const GpuMesh& vertices, const GpuMesh* indices = nullptr);
  /// Uploads the mesh the first time.
  static const GpuMesh& Of(const Mesh& mesh);

  /// For triangles that are made anew for every picture.
  void Stream(std::span<const Vertex> vertices, std::span<const uint32_t> indices);
  /// Each replaces the driver's copy whole, so a picture that it still shades keeps the old one.
  void StreamVertices(std::span<const BatchVertex> vertices);
  void StreamIndices(std::span<const uint32_t> indices);
  IndexRange Slot(size_t slot) const { return slots[slot]; }
  /// False once the window that it was made for has closed.
  bool Valid() const { return layout.Valid(); }
  void Draw(IndexRange range) const;

 private:
  void Upload(std::span<const Vertex> vertices, std::span<const uint32_t> indices, GLenum usage);
  void Describe(GLuint vertices, GLuint indices, bool batched, bool local);

  GlObject layout{GlObject::Kind::VertexArray};
  GlObject vertexBuffer{GlObject::Kind::Buffer}, indexBuffer{GlObject::Kind::Buffer};
  std::vector<IndexRange> slots;
};

/// Triangles gathered for GpuMesh::Stream.
struct QuadList {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  void Clear();
  uint32_t IndexCount() const { return static_cast<uint32_t>(indices.size()); }
  /// The corners run around the quad.
  void Add(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  /// `right` and `up` reach from the centre to the edges; `uv` is left, bottom, right, top.
  void Add(Vec3 centre, Vec3 right, Vec3 up, Rgba8 color, Vec4 uv = {0, 0, 1, 1});
};

}  // namespace korvo::gl
