/*
 * Uploads a batch's vertices once for all its pictures and each picture's indices separately,
 * comparing version numbers to skip what has not changed. Of returns one of four layouts over
 * these shared buffers.
 */
#include "platform/render/gl/GpuBatch.h"

namespace korvo::gl {

const GpuMesh& GpuBatch::Of(const RenderBatch& batch, const RenderBatch::Picture& picture, bool moving,
                            bool local) {
  if (!batch.gpu || !batch.gpu->still.vertices.Valid()) batch.gpu = std::make_shared<GpuBatch>();
  GpuBatch& gpu = *batch.gpu;
  Part& part = moving ? gpu.moving : gpu.still;
  const RenderBatch::Vertices& vertices = moving ? batch.MovingVertices() : batch.Still();
  if (part.version != vertices.version) {
    part.vertices.StreamVertices(vertices.list);
    part.version = vertices.version;
  }

  // A batch remade for a new window has a new address, so its pictures rebuild their layouts too.
  // Holding `over` keeps the borrowed vertex buffers alive.
  if (!picture.gpu || picture.gpu->over != batch.gpu) {
    picture.gpu = std::make_shared<BatchIndices>();
    picture.gpu->over = batch.gpu;
    BatchIndices& made = *picture.gpu;
    made.still.emplace(GpuMesh::Batched(), gpu.still.vertices);
    made.moving.emplace(GpuMesh::Batched(), gpu.moving.vertices);
    // The local layouts borrow the index buffers of the plain ones, so one upload below serves
    // both.
    made.localStill.emplace(GpuMesh::Batched{.local = true}, gpu.still.vertices, &*made.still);
    made.localMoving.emplace(GpuMesh::Batched{.local = true}, gpu.moving.vertices, &*made.moving);
  }
  BatchIndices& indices = *picture.gpu;
  if (indices.version != picture.indexVersion) {
    indices.still->StreamIndices(picture.stillIndices);
    indices.moving->StreamIndices(picture.movingIndices);
    indices.version = picture.indexVersion;
  }
  if (local) return moving ? *indices.localMoving : *indices.localStill;
  return moving ? *indices.moving : *indices.still;
}

}  // namespace korvo::gl
