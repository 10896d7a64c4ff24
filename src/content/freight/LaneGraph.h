// The map's lanes as the graph that routes are searched on. Lane i of it is lane i of TheMap().
#pragma once

namespace korvo {

/// Needs the companies' assets.
void InstallLaneGraph();

}  // namespace korvo
