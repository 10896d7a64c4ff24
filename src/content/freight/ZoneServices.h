// What a truck meets in a zone: job boards, fuel, tolls, gates, the ways out, and the car wash.
#pragma once

namespace korvo {

class PedagioSE;
struct BuiltZone;

void WireServices(const BuiltZone& zone);
/// The one fee that every booth charges.
PedagioSE& TollFee();

}  // namespace korvo
