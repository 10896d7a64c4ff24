// The shop's truck categories. The numbers are stored.
#pragma once

namespace korvo {

enum class VehicleType { Carroceria, Bau, Boiadeiro, Cacamba, C4x2, C6x2, Carros };

}  // namespace korvo
