// Tyres, rims and the axles that carry them. The models are those of a right-hand wheel of the standard
// size, with its outer face towards +X.
#pragma once

#include "content/modelling/MeshBuilder.h"
#include "content/vehicles/Rigs.h"

namespace korvo {

inline constexpr float kStandardWheelRadius = 0.52f;  ///< m

/// Slot 0 is the metal, which takes a colour as its "_BaseColor". A twin wheel's rim is dished inwards.
const Model& RimModel(RimKind kind, bool dual);

/// `halfWidth` reaches the outer walls of single tyres.
void AddAxles(VehicleRig& rig, const std::vector<AxleDesign>& axles, RimKind rims, float radius,
              float halfWidth);

}  // namespace korvo
