// Which cargo, truck and licence go together, and what they are called.
#pragma once

#include "drivers/company/Records.h"
#include "shell/VehicleType.h"

namespace korvo {

class CargaScriptable;

namespace MotoristaCompat {

bool Compativel(const CargaScriptable& cargo, VehicleType type);
CNH CNHNecessaria(VehicleType type);
std::string NomeTipo(VehicleType type);
/// The type's name in the code, for the log.
std::string MemberName(VehicleType type);
std::string DescricaoCNH(CNH cnh);

}  // namespace MotoristaCompat
}  // namespace korvo
