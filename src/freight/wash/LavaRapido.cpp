/*
 * Hands the pressure washer over between the bays and the walker. Entering a bay's trigger records
 * the walker's pistol and the bay, and the pick-up button then swaps that pistol with the one
 * hanging there. Leaving the bay forgets only the bay, so the pistol can be carried about until
 * the walker leaves the TriggerMaxDistance area.
 */
#include "freight/wash/LavaRapido.h"

#include "controls/TouchDrivingInput.h"
#include "freight/wash/VapSend.h"
#include "platform/scene/Showing.h"

namespace korvo {

void LavaRapido::OnStart() {
  if (const TouchDrivingInput* input = TouchDrivingInput::instance) {
    buttonUse = input->buttonVapUse;
    buttonPickUp = input->btnVapPickUp->Owner();
    buttonPickUp->SetActive(false);
    // The button is shared; without this, listeners added earlier would also answer a press.
    input->btnVapPickUp->onClick.ClearListeners();
    input->btnVapPickUp->onClick.Add(this, &LavaRapido::UseVap);
  }
  for (const Lavador& bay : lavadores) {
    if (!bay.trigger) continue;
    auto& point = bay.trigger->Add<LavaRapidoPoint>();
    point.lavaRapido = this;
    point.index = bay.index;
  }
}

void LavaRapido::SetCurrentLavador(int index) {
  // Points into the vector, so `lavadores` must not be resized while a bay is current. An index
  // out of range keeps the previous bay.
  if (index >= 0 && index < std::ssize(lavadores)) currentLavador = &lavadores[index];
}

void LavaRapido::UseVap() {
  if (!currentLavador || !realPistol) return;
  bool held = realPistol->ActiveSelf();
  ShowIfPresent(buttonUse, !held);
  // Switching the pistol off also runs VapSend::OnDisable, which resets its water and mud state.
  realPistol->SetActive(!held);
  currentLavador->fakePistol->SetActive(held);
}

void LavaRapidoPoint::OnWalkerEnter(Object& walker) {
  ShowIfPresent(lavaRapido->buttonPickUp, true);
  lavaRapido->realPistol = PistolOf(walker);
  lavaRapido->SetCurrentLavador(index);
}

void LavaRapidoPoint::OnWalkerExit() {
  ShowIfPresent(lavaRapido->buttonPickUp, false);
  lavaRapido->Close();
}

void TriggerMaxDistance::GuardaVap() {
  ShowIfPresent(lavaRapido->buttonUse, false);
  ShowIfPresent(lavaRapido->realPistol, false);
  for (const LavaRapido::Lavador& bay : lavaRapido->lavadores) ShowIfPresent(bay.fakePistol, true);
}

void SujaRapido::OnWalkerEnter(Object& walker) {
  Object* realPistol = PistolOf(walker);
  if (!realPistol) return;
  if (TouchDrivingInput::instance) ShowIfPresent(TouchDrivingInput::instance->buttonVapUse, true);
  realPistol->SetActive(true);
  // Lasts until the pistol is switched off, so one taken from a bay later cleans again.
  realPistol->Get<VapSend>()->truckWash->dirtMode = true;
}

}  // namespace korvo
