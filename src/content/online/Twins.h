// How other players' vehicles and walkers look here: made from the same designs as the player's own, with
// the same parts in the same order, but without physics. Their wheels, lamps, sounds and paint are driven by
// the likeness components of online/remote.
#pragma once

#include <vector>

#include "content/garage/Fittings.h"
#include "content/vehicles/Designs.h"
#include "platform/scene/Object.h"

namespace korvo {

/// The parts that the tuning mask switches, in its bit order: accessories, then exhausts, then tanks.
std::vector<Ref<Object>> TuningParts(const Fittings& fittings);

Template TruckTwinTemplate(const TruckDesign& design);
Template TrailerTwinTemplate(const TrailerDesign& design);
/// Registers "Ghost/Player".
void InstallWalkerTwin();

/// m that a likeness's wheel may rise above where it stands on level ground; it drops twice that at most.
inline constexpr float kWheelTravel = 0.16f;

}  // namespace korvo
