// The directed lanes of a zone's roads, junctions and yards.
#pragma once

#include "content/map/plan/ZoneLayout.h"

namespace korvo::mapping {

/// Adds the zone's lanes, linked to each other, and notes them on the zone's companies and crossings, which
/// must be in the map already.
void AddLanes(const ZoneLayout& layout, MapPlan& map);

}  // namespace korvo::mapping
