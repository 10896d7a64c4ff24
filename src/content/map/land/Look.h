// What makes each landscape its own: relief, colours, trees and crops.
#pragma once

#include "content/map/MapPlan.h"
#include "platform/core/Color.h"

namespace korvo::mapping {

enum class Species {
  Mango,
  Broadleaf,
  YellowIpe,
  PinkIpe,
  Jacaranda,
  Eucalyptus,
  Araucaria,
  Scrub,
  Bush,
  Palm,
  Cactus
};
inline constexpr int kSpeciesCount = 11;
static_assert(static_cast<int>(Species::Cactus) + 1 == kSpeciesCount, "Cactus is the last species");

enum class Crop { Pasture, Soy, RipeSoy, Ploughed, Cane, Maize, Coffee, Wood, Plantation, Rocks, Suburb };

struct Look {
  float bumps = 3;        ///< m, the cuttings and banks along the road
  float hills = 40;       ///< m, a few hundred metres off
  float rim = 120;        ///< m, the horizon
  float terrace = 0;      ///< m between the benches of table land; 0 for rounded hills
  float woodland = 0.3f;  ///< share of the far ground under trees
  Color grass, dryGrass, earth, rock;
  std::vector<Color> patches;  ///< far fields
  // Picked from at random, so a repeated entry is more common.
  std::vector<Species> roadsideTrees, woodTrees;
  std::vector<Crop> crops;
};

const Look& LookOf(Landscape landscape);

}  // namespace korvo::mapping
