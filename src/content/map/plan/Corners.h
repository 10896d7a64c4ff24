// The turning lanes through a junction, and the rounded corners that pave what a road train sweeps on them.
#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace korvo::mapping {

/// Continues the line, which has the heading `leave` at its end, to `to`, reached with the heading `reach`:
/// close to a quarter circle where the two are square. Points are about 3 m apart.
void CurveTo(std::vector<Vec3>& line, Vec3 leave, Vec3 to, Vec3 reach);

/// The measures of a junction that one of its corners follows from, in metres.
struct CornerMeasures {
  float throughHalf = 0, sideHalf = 0;  ///< from each road's centre line to the edge of its paving
  float turnsAlong = 0, turnsUp = 0;    ///< from the centre to where the turning lanes begin
};

/// The kerb of one corner, from the through road's edge to the side road's, as (along the through road, up
/// the side road) from the centre of the junction. It holds every wheel of a road train that turns round that
/// corner, either way and from either lane, and reaches no further out from either road than they do.
std::vector<Vec2> SweptCorner(const CornerMeasures& measures);

}  // namespace korvo::mapping
