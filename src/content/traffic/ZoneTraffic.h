// The lanes of a zone and the spawner that fills them.
#pragma once

namespace korvo {

struct BuiltZone;
class Object;

void WireTraffic(const BuiltZone& zone);
/// A switch on the panel that shows what every car's probes see.
void AddTrafficProbes(Object& panel);

}  // namespace korvo
