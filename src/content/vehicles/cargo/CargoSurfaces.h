// Tiling surfaces that stand in for the many small things in a load.
#pragma once

#include "platform/render/Material.h"

namespace korvo::CargoSurfaces {

// In greys, to be tinted.
const MaterialPtr& Grains();
const MaterialPtr& Lumps();
const MaterialPtr& Bark();
const MaterialPtr& Veins();
// In their own colours. One tile is one crate or carton, or a few courses of bricks.
const MaterialPtr& Bricks();
const MaterialPtr& Cartons();
const MaterialPtr& FruitCrates();
const MaterialPtr& CabbageCrates();
const MaterialPtr& BottleCrates();

}  // namespace korvo::CargoSurfaces
