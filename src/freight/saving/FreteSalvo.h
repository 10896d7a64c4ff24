// The store of saved jobs: one for each truck of the catalogue.
#pragma once

#include "freight/JJFrete.h"
#include "freight/saving/FreteSalvoData.h"

namespace korvo::FreteSalvo {

inline constexpr char KeyPrefix[] = "FreteSalvo_Truck_";

struct Saved {
  Frete job;  ///< with the pay, weight and distance that it had when it was saved
  FreteSalvoData record;
};

int TruckAtual();
std::string Key(int truck = TruckAtual());
/// The name of that truck's asset; empty when there is none.
std::string TruckId(int truck = TruckAtual());

/// False without a job or a truck.
bool SalvarAtual(int truck = TruckAtual());
void Apagar(int truck = TruckAtual());
bool Existe(int truck = TruckAtual());
std::optional<FreteSalvoData> LerDados(int truck = TruckAtual());
/// Deletes a record that is corrupt, is of another version, or names a job that no longer exists. One that
/// belongs to another truck is refused but kept.
std::optional<Saved> TentarCarregar(int truck = TruckAtual());

}  // namespace korvo::FreteSalvo
