// Houses, shops and towers along the streets, round a square with its church.
#pragma once

#include "content/map/scenery/Works.h"

namespace korvo::mapping {

void BuildTowns(Works& works);

}  // namespace korvo::mapping
