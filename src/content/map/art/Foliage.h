// Trees, near and far, and the pictures of standing crops. One description of a species gives both its model
// and the flat picture that stands in for it at a distance.
#pragma once

#include "content/map/land/Look.h"
#include "content/modelling/MeshBuilder.h"

namespace korvo::mapping {

/// All of these models have the same single material.
struct TreeModels {
  Model near, far;
  float trunkRadius = 0;  ///< m; 0 for what a truck drives through
};

const TreeModels& ModelsOf(Species species);
/// A clump of tall grass, to be tinted.
const Model& GrassTuft();
/// The species seen from the side, on a clear square.
Picture PaintTree(Species species, int side);

inline constexpr int kStripWidth = 512, kStripHeight = 256;
Picture PaintCane();
Picture PaintCoffee();
Picture PaintPlantation();

}  // namespace korvo::mapping
