// Builds a truck's cab, outside and in.
#pragma once

#include "content/vehicles/cab/CabShape.h"

namespace korvo {

struct CabJob {
  const TruckDesign& design;
  const CabShape& shape;
  const Parts& parts;
  const MaterialPtr& signs;
};

/// Fills the rig's cab paint, mirrors and wipers.
void AddCabExterior(TruckRig& rig, const CabJob& job);
/// Fills the rest of the rig's cab.
void AddCabInterior(TruckRig& rig, const CabJob& job);

/// Whether the cab carries an air deflector over its roof. Its top starts kDeflectorRise above the roof, at
/// kDeflectorTopFront, and climbs a little towards the back; roof parts stand on it.
bool HasDeflector(const TruckDesign& design, const CabShape& shape);
constexpr float kDeflectorRise = 0.46f;       // m
constexpr float kDeflectorTopFront = -0.15f;  // m

/// A heavy truck's pair of fuel tanks.
void BuildSaddleTanks(MeshBuilder& kit, const TruckDesign& design, bool round);

/// The cab's stripes and shut lines, laid out as WrapCab maps them.
TexturePtr CabLivery(const TruckDesign& design, const CabShape& shape);
/// Wraps one picture round the cab: the right side, the front, then the left side.
Model WrapCab(const Model& panels, const CabShape& shape);

/// Everything but the windows, from one height to another; `add` draws an area.
void AroundWindows(const CabShape& shape, float top, const std::function<void(Shell::Area)>& add);

}  // namespace korvo
