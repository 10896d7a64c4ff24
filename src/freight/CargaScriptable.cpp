/*
 * Finds by table which flag of a cargo type applies to a truck: the vehicle's category gives a
 * FreteEnum, and that gives the flag.
 */
#include "freight/CargaScriptable.h"

#include <array>

namespace korvo {

FreteEnum FreteEnumOf(VehicleType category) {
  using enum FreteEnum;
  // Indexed by VehicleType's number, so the entries must follow that enum's order; at() throws
  // past the end.
  constexpr std::array kByCategory = {carroceria, bau, boiadeiro, cacamba, c4x2, c6x2, leve};
  return kByCategory.at(static_cast<size_t>(category));
}

bool CargaScriptable::*CargaScriptable::FlagOf(FreteEnum truck) {
  using Cargo = CargaScriptable;
  // In FreteEnum's order, which differs from the order of the flags in the class.
  constexpr std::array kByTruck = {&Cargo::sup_leve,   &Cargo::sup_4x2,       &Cargo::sup_6x2,
                                   &Cargo::sup_bau,    &Cargo::sup_boiadeiro, &Cargo::sup_carroceria,
                                   &Cargo::sup_cacamba};
  return kByTruck.at(static_cast<size_t>(truck));
}

}  // namespace korvo
