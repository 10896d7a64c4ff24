// Gives the player's vehicles their catalogues of parts, their paint, their pictures and their own sounds.
#pragma once

#include "content/vehicles/Wiring.h"

namespace korvo {

/// The most axles that any vehicle has.
inline constexpr int kMostAxles = 6;
/// Trailers are numbered from here, after every truck.
inline constexpr int kFirstTrailerNumber = 100;

void WireCustomisation(const BuiltTruck& truck);
void WireCustomisation(const BuiltTrailer& trailer);

}  // namespace korvo
