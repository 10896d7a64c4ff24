// Where the player's truck appears in a zone, and the local areas that count it there.
#pragma once

namespace korvo {

struct BuiltZone;

void WireSpawns(const BuiltZone& zone);

}  // namespace korvo
