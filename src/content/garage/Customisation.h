// Gives the player's vehicles their catalogues of parts, their paint, their pictures and their own sounds.
#pragma once

#include "content/vehicles/Wiring.h"

namespace korvo {

/// The most axles that any vehicle has.
inline constexpr int kMostAxles = 6;
/// Trailers are numbered from here, after every truck.
inline constexpr int kFirstTrailerNumber = 100;

/// m that the stance numbered `preset` (from 1, as CustomVehicle::CurrentSuspension counts) lowers an axle's
/// mounts by; 0 for a number that is not offered.
float StanceRise(int preset, const std::vector<AxleRig>& axles, size_t axle, bool towed);

class SkinView;
/// The view that paints the renderers of `paint`, on `holder`; its skin or its received style comes beside
/// it.
SkinView& AddSkinView(Object& holder, const PaintRig& paint, bool metallic);

void WireCustomisation(const BuiltTruck& truck);
void WireCustomisation(const BuiltTrailer& trailer);

}  // namespace korvo
