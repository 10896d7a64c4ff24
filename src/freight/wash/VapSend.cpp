#include "freight/wash/VapSend.h"

#include "freight/PlayerCollider.h"
#include "freight/wash/LavaRapido.h"
#include "vehicle/dirt/DirtControl.h"

namespace korvo {
namespace {

constexpr float kTruckRate = 0.025f, kTrailerRate = 0.02f;

bool IsWashable(const Collider& collider) { return IsPlayer(collider) || collider.Owner().tag == "Trailer"; }

}  // namespace

void TruckWash::OnTriggerEnter(Collider& other) {
  if (!IsWashable(other)) return;
  speedClean = IsPlayer(other) ? kTruckRate : kTrailerRate;
  dirtControl = other.Owner().GetInChildren<DirtControl>();
}

void TruckWash::OnTriggerStay(Collider& other) {
  if (!dirtControl || !other.AttachedBody()) return;
  float step = speedClean * Time::Delta();
  dirtControl->currentDirtLevel = Clamp01(dirtControl->currentDirtLevel + (dirtMode ? step : -step));
}

void TruckWash::OnTriggerExit(Collider& other) {
  if (IsWashable(other)) dirtControl = nullptr;
}

void VapSend::OnEnable() {
  VapVISIVEL = true;
  VapJORRANDO = false;
  onChanged.Raise();
}

void VapSend::OnDisable() {
  VapVISIVEL = VapJORRANDO = false;
  truckWash->dirtMode = false;
  if (auto* area = Object::FindFirst<TriggerMaxDistance>()) area->GuardaVap();
  water->SetActive(false);
  onChanged.Raise();
}

void VapSend::ToggleWaterState() {
  VapJORRANDO = !VapJORRANDO;
  onChanged.Raise();
}

}  // namespace korvo
