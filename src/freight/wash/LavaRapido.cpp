#include "freight/wash/LavaRapido.h"

#include "controls/TouchDrivingInput.h"
#include "freight/wash/VapSend.h"

namespace korvo {
namespace {

void Show(Object* optional, bool shown) {
  if (optional) optional->SetActive(shown);
}

}  // namespace

void LavaRapido::OnStart() {
  if (const TouchDrivingInput* input = TouchDrivingInput::instance) {
    buttonUse = input->buttonVapUse;
    buttonPickUp = input->btnVapPickUp->Owner();
    buttonPickUp->SetActive(false);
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
  if (index >= 0 && index < std::ssize(lavadores)) currentLavador = &lavadores[index];
}

void LavaRapido::UseVap() {
  if (!currentLavador || !realPistol) return;
  bool held = realPistol->ActiveSelf();
  Show(buttonUse, !held);
  realPistol->SetActive(!held);
  currentLavador->fakePistol->SetActive(held);
}

void LavaRapidoPoint::OnWalkerEnter(Object& walker) {
  Show(lavaRapido->buttonPickUp, true);
  lavaRapido->realPistol = PistolOf(walker);
  lavaRapido->SetCurrentLavador(index);
}

void LavaRapidoPoint::OnWalkerExit() {
  Show(lavaRapido->buttonPickUp, false);
  lavaRapido->Close();
}

void TriggerMaxDistance::GuardaVap() {
  Show(lavaRapido->buttonUse, false);
  Show(lavaRapido->realPistol, false);
  for (const LavaRapido::Lavador& bay : lavaRapido->lavadores) Show(bay.fakePistol, true);
}

void SujaRapido::OnWalkerEnter(Object& walker) {
  Object* realPistol = PistolOf(walker);
  if (!realPistol) return;
  if (TouchDrivingInput::instance) Show(TouchDrivingInput::instance->buttonVapUse, true);
  realPistol->SetActive(true);
  realPistol->Get<VapSend>()->truckWash->dirtMode = true;
}

}  // namespace korvo
