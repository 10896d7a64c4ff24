/*
 * Sorts geometry into map squares, one builder each, and turns the squares into pieces that share
 * the batch's drawing settings.
 */
#include "content/map/scenery/Scenery.h"

namespace korvo::mapping {

MeshBuilder& Batch::At(Vec3 place) {
  // Floor, unlike a bare cast, puts -1 m in square -1 instead of square 0.
  Vec3 cell = glm::floor(place / cellSize);
  MeshBuilder& builder = cells[{static_cast<int>(cell.x), static_cast<int>(cell.z)}];
  builder.uvScale = 1 / kTextureSize;
  return builder;
}

void Batch::AddTo(Scenery& scenery) const {
  for (const auto& [cell, builder] : cells)
    if (!builder.Empty()) scenery.pieces.push_back({builder.Build(), drawing});
}

void Batch::AddTo(Scenery& scenery, const Batch& far, float beyond) const {
  for (const auto& [cell, builder] : cells)
    scenery.pieces.push_back({builder.Build(), drawing, {{beyond, far.cells.at(cell).Build().mesh}}});
}

}  // namespace korvo::mapping
