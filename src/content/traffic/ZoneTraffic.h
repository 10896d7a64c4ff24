// The lanes of a zone and the spawner that fills them.
#pragma once

namespace korvo {

struct BuiltZone;

void WireTraffic(const BuiltZone& zone);

}  // namespace korvo
