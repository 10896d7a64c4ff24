/*
 * Passes presses of the D, N, R and power buttons to the gearbox and paints its state back on
 * them. The selector keeps no mode of its own: Refresh reads the gearbox after a press and on each
 * frame, so a change made elsewhere shows too.
 */
#include "vehicle/gearbox/SeletorDNR.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "vehicle/gearbox/CambioAuto.h"

namespace korvo {

using Modo = CambioAuto::ModoCambio;

void SeletorDNR::OnStart() {
  if (!cambio) cambio = Object::FindFirst<CambioAuto>();
  if (!cambio) return SetEnabled(false);
  if (btnD) btnD->onClick.Add(this, &SeletorDNR::SelecionaD);
  if (btnN) btnN->onClick.Add(this, &SeletorDNR::SelecionaN);
  if (btnR) btnR->onClick.Add(this, &SeletorDNR::SelecionaR);
  if (btnPower) btnPower->onClick.Add(this, &SeletorDNR::SelecionaPower);
  Refresh();
}

void SeletorDNR::SetCambio(CambioAuto& gearbox) {
  cambio = gearbox;
  Refresh();
}

void SeletorDNR::SelecionaD() {
  cambio->EngataD();
  Refresh();
}

void SeletorDNR::SelecionaN() {
  cambio->EngataN();
  cambio->SetPower(false);
  Refresh();
}

void SeletorDNR::SelecionaR() {
  // The gearbox may ignore this at speed. Power goes off either way, and Refresh then shows the
  // mode that really holds.
  cambio->EngataR();
  cambio->SetPower(false);
  Refresh();
}

void SeletorDNR::SelecionaPower() {
  if (cambio->isAuto && cambio->modo == Modo::D) cambio->TogglePower();
  Refresh();
}

void SeletorDNR::Refresh() {
  if (!cambio) return;
  Modo modo = cambio->modo;
  Show(btnD, modo == Modo::D, corAtivo, cambio->isAuto);
  Show(btnN, modo == Modo::N, corAtivo, cambio->isAuto);
  Show(btnR, modo == Modo::R, corRAtivo, cambio->isAuto);
  Show(btnPower, cambio->modoPower, corPowerAtivo, cambio->isAuto && modo == Modo::D);
  if (txtMarcha) txtMarcha->text = GearText();
}

void SeletorDNR::Show(ui::Button* button, bool selected, Color color, bool usable) const {
  if (!button) return;
  button->interactable = usable;
  // The cast gives null when the tinted graphic is missing or is no image, and the background
  // takes the colour instead.
  auto* image = dynamic_cast<ui::Image*>(button->tinted.Get());
  if (!image) image = button->Background();
  if (image) image->color = selected ? color : corInativo;
}

// The gear can overrule the mode: a negative one reads R even in D, and 0 reads N. Gear 5 in D
// reads D5.
std::string SeletorDNR::GearText() const {
  int gear = cambio->MarchaAtual();
  // The mode means nothing while the driver shifts by hand.
  Modo modo = cambio->isAuto ? cambio->modo : Modo::D;
  if (gear < 0 || modo == Modo::R) return "R";
  return gear > 0 && modo != Modo::N ? "D" + std::to_string(gear) : "N";
}

}  // namespace korvo
