// The vehicles that the player drives and tows: models with their physics, lights and sounds.
#pragma once

#include "content/sounds/Sounds.h"
#include "content/vehicles/Designs.h"
#include "platform/scene/Object.h"

namespace korvo {

/// The design must be one of TruckDesigns() or TrailerDesigns(). Placed on the ground, a copy is at rest.
Template TruckTemplate(const TruckDesign& design);
Template TrailerTemplate(const TrailerDesign& design);
/// Whose engine the truck sounds like.
Sounds::EngineVoice VoiceOf(const TruckDesign& design);

}  // namespace korvo
