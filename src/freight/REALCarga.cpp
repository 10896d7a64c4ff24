/*
 * Shows a cargo model by switching on its objects and switching off the rest; on the player's own
 * vehicles it also adjusts the body's mass and announces the change.
 */
#include "freight/REALCarga.h"

#include "platform/physics/Body.h"

namespace korvo {
namespace {

void ShowOnly(const std::vector<Carga>& loads, CargaEnum model) {
  for (const Carga& load : loads) load.objeto->SetActive(load.cargaID == model);
}

}  // namespace

void REALCarga::OnCreate() {
  Current = this;
  rootRB = Owner().Root().Get<Body>();
}

bool REALCarga::TemPeso(CargaEnum model) {
  using enum CargaEnum;
  return model != Nenhum && model != Frutas && model != Caixas && model != Saco;
}

void REALCarga::SetCarga(CargaEnum model) {
  // Only the difference is applied, so heavy loads don't add up: Areia to Brita changes nothing,
  // Brita to Caixas takes 5000 off. CurrentCarga must still hold the old model here.
  if (rootRB) rootRB->mass += kHeavyLoad * (TemPeso(model) - TemPeso(CurrentCarga));
  CurrentCarga = model;
  ShowOnly(Cargas, model);
  OnCarga.Raise(static_cast<uint8_t>(model));
}

void FAKECarga::CargaValue(int value) {
  // As last starts at -1, even a first value of 0 gets through.
  if (std::exchange(last, value) != value) SetCarga(static_cast<uint8_t>(value));
}

void FAKECarga::SetCarga(uint8_t model) { ShowOnly(Cargas, static_cast<CargaEnum>(model)); }

}  // namespace korvo
