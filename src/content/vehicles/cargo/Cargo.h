// The loads, each made to fit the hold that carries it.
#pragma once

#include <string>

#include "content/modelling/MeshBuilder.h"
#include "freight/CargaEnum.h"

namespace korvo {

struct Hold {
  Vec3 floor;         ///< the middle of it
  Vec3 size;          ///< m: the width, the height of the sides and the length
  bool bulk = false;  ///< its sides are tight, so produce is carried loose
  bool roofed = false;
};

std::string CargoName(CargaEnum model);
void BuildCargo(MeshBuilder& kit, CargaEnum model, const Hold& hold);

// These stand on the origin and face +Z.
void BuildForklift(MeshBuilder& kit);
void BuildFarmTractor(MeshBuilder& kit);
void BuildExcavator(MeshBuilder& kit);
void BuildZebu(MeshBuilder& kit, Color coat);
void BuildHorse(MeshBuilder& kit, Color coat);
void BuildPig(MeshBuilder& kit, Color coat);

}  // namespace korvo
