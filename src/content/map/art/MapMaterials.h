// The materials that all zones share. Their textures are pale, so that the vertices give the colour.
#pragma once

#include <vector>

#include "platform/render/Material.h"

namespace korvo::MapMaterials {

/// Those with the road shading, for the rain to wet.
std::vector<MaterialPtr> Roads();
/// The pools of light under the lamps; its opacity may follow the hour.
const MaterialPtr& LampPool();

const MaterialPtr& Asphalt();
const MaterialPtr& Concrete();
const MaterialPtr& Marking();
/// Two smudged wheel tracks that run along v.
const MaterialPtr& TyreMarks();
const MaterialPtr& Earth();
const MaterialPtr& Ground();
const MaterialPtr& Water();

const MaterialPtr& Plaster();
const MaterialPtr& RoofTiles();
const MaterialPtr& Corrugated();
/// Storeys of windows, and the cut-out that lights some of them.
const MaterialPtr& Storeys();
const MaterialPtr& LitStoreys();
/// The pictures of Decals.h, by daylight and glowing.
const MaterialPtr& Decals();
const MaterialPtr& LitDecals();
/// Plain and seen from both sides: wires, rails, awnings.
const MaterialPtr& Thin();

/// Furrows that run along v.
const MaterialPtr& CropRows();
// Cut-out strips of plants, which tile along u.
const MaterialPtr& CaneWall();
const MaterialPtr& CoffeeRow();
const MaterialPtr& PlantationWall();

}  // namespace korvo::MapMaterials
