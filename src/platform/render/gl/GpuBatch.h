// A batch's vertices on the graphics card, and each picture's indices over them.
#pragma once

#include <optional>

#include "platform/render/RenderBatch.h"
#include "platform/render/gl/GpuMesh.h"

namespace korvo::gl {

class GpuBatch {
 public:
  /// The indices of a picture of the batch, over the still or the moving vertices, in the layout that
  /// shows the shaders where each vertex was in its own part or in the plain one; what has changed since
  /// the last call is uploaded first.
  static const GpuMesh& Of(const RenderBatch& batch, const RenderBatch::Picture& picture, bool moving,
                           bool local = false);

 private:
  struct Part {
    GpuMesh vertices{GpuMesh::Batched()};
    uint64_t version = 0;
  };
  Part still, moving;
};

/// A picture's indices, over the vertices of one batch's GpuBatch.
class BatchIndices {
 private:
  friend class GpuBatch;
  std::shared_ptr<const GpuBatch> over;
  std::optional<GpuMesh> still, moving, localStill, localMoving;
  uint64_t version = 0;
};

}  // namespace korvo::gl
