// What in a zone depends on where the truck is: its spawn, the local areas and the detailed squares.
#pragma once

namespace korvo {

struct BuiltZone;

void WireSpawns(const BuiltZone& zone);
void WireDetailAreas(const BuiltZone& zone);

}  // namespace korvo
