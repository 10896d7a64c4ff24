/*
 * Pairs vertex and index buffers with a vertex array that remembers how to read them. Meshes are
 * uploaded once and cached, while streamed triangles and batches replace their buffers' contents.
 * The index buffer's binding belongs to the vertex array, so the layout is bound before indices
 * are touched.
 */
#include "platform/render/gl/GpuMesh.h"

#include <cstddef>

namespace korvo::gl {
namespace {

/// OpenGL takes offsets into buffers as pointers.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void Attribute(GLuint location, int count, GLenum type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(location);
  // Whatever is not a float is scaled to the range 0 to 1, so a colour byte of 255 reads as 1.
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                        Offset(offset));
}

}  // namespace

GpuMesh::GpuMesh() { Describe(vertexBuffer, indexBuffer, false, false); }

GpuMesh::GpuMesh(Batched how) { Describe(vertexBuffer, indexBuffer, true, how.local); }

GpuMesh::GpuMesh(Batched how, const GpuMesh& vertices, const GpuMesh* indices) {
  // Only the names are borrowed, so the caller must keep the other meshes alive as long as this
  // one.
  Describe(vertices.vertexBuffer, indices ? indices->indexBuffer : indexBuffer, true, how.local);
}

void GpuMesh::Describe(GLuint vertices, GLuint indices, bool batched, bool local) {
  size_t stride = batched ? sizeof(BatchVertex) : sizeof(Vertex);
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  // The offsets of Vertex serve batches too, so a BatchVertex must begin with the same fields in
  // the same places.
  Attribute(0, 3, GL_FLOAT, stride, offsetof(Vertex, position));
  Attribute(1, 3, GL_FLOAT, stride, offsetof(Vertex, normal));
  Attribute(2, 2, GL_FLOAT, stride, offsetof(Vertex, uv));
  Attribute(3, 4, GL_UNSIGNED_BYTE, stride, offsetof(Vertex, color));
  if (local) Attribute(4, 3, GL_FLOAT, stride, offsetof(BatchVertex, local));
}

const GpuMesh& GpuMesh::Of(const Mesh& mesh) {
  // The copy is remade only after its window has closed; changes to the mesh are not looked for
  // here.
  if (mesh.gpu && mesh.gpu->layout.Valid()) return *mesh.gpu;
  mesh.gpu = std::make_shared<GpuMesh>();
  std::vector<uint32_t> indices;
  for (const auto& slot : mesh.slots) {
    // All slots share one index buffer: slots of 6 and 12 indices become the ranges 0, 6 and 6,
    // 12.
    mesh.gpu->slots.push_back({static_cast<uint32_t>(indices.size()), static_cast<uint32_t>(slot.size())});
    indices.insert(indices.end(), slot.begin(), slot.end());
  }
  mesh.gpu->Upload(mesh.vertices, indices, GL_STATIC_DRAW);
  return *mesh.gpu;
}

void GpuMesh::Stream(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
  // Empty input leaves the last triangles in place, so the caller must skip the draw itself.
  if (!indices.empty()) Upload(vertices, indices, GL_STREAM_DRAW);
}

void GpuMesh::StreamVertices(std::span<const BatchVertex> vertices) {
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_DYNAMIC_DRAW);
}

void GpuMesh::StreamIndices(std::span<const uint32_t> indices) {
  // Without this the indices would go to the buffer of whichever layout was bound last.
  glBindVertexArray(layout);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_DYNAMIC_DRAW);
}

void GpuMesh::Upload(std::span<const Vertex> vertices, std::span<const uint32_t> indices, GLenum usage) {
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), usage);
}

void GpuMesh::Draw(IndexRange range) const {
  glBindVertexArray(layout);
  // The offset is in bytes, so index 12 starts at 48.
  glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT, Offset(range.first * sizeof(uint32_t)));
}

void QuadList::Clear() {
  vertices.clear();
  indices.clear();
}

void QuadList::Add(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c, d});
  // The second quad starts at vertex 4 and adds 4, 5, 6 and 4, 6, 7, two triangles that share the
  // diagonal from a to c.
  indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void QuadList::Add(Vec3 centre, Vec3 right, Vec3 up, Rgba8 color, Vec4 uv) {
  // The corners run left bottom, left top, right top, right bottom. The normals are left empty,
  // and GatherFlares puts its probe there.
  Add({centre - right - up, {}, {uv.x, uv.y}, color}, {centre - right + up, {}, {uv.x, uv.w}, color},
      {centre + right + up, {}, {uv.z, uv.w}, color}, {centre + right - up, {}, {uv.z, uv.y}, color});
}

}  // namespace korvo::gl
