#include "content/vehicles/Wiring.h"

namespace korvo {

// One call for each topic. Components wake in the order added, after all of these have run.

void WireTruck([[maybe_unused]] const BuiltTruck& truck) {}

void WireTrailer([[maybe_unused]] const BuiltTrailer& trailer) {}

}  // namespace korvo
