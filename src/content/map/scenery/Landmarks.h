// The sights that a zone's file places beyond the fences.
#pragma once

#include "content/map/scenery/Works.h"

namespace korvo::mapping {

void BuildLandmarks(Works& works);

}  // namespace korvo::mapping
