/*
 * Washes or muddies the vehicle in the jet and keeps the pistol's state. TruckWash lists the
 * colliders in the spray and changes the dirt level of the newest at each step. VapSend raises
 * onChanged whenever the pistol appears, disappears or toggles its water.
 */
#include "freight/wash/VapSend.h"

#include "freight/PlayerCollider.h"
#include "freight/wash/LavaRapido.h"
#include "vehicle/dirt/DirtControl.h"

namespace korvo {
namespace {

// From fully dirty to clean takes 1 / 0.025 = 40 s for a truck and 50 s for a trailer.
constexpr float kTruckRate = 0.025f, kTrailerRate = 0.02f;

bool IsWashable(const Collider& collider) { return IsPlayer(collider) || collider.Owner().tag == "Trailer"; }

}  // namespace

void TruckWash::OnTriggerEnter(Collider& other) {
  if (!IsWashable(other)) return;
  // A collider that enters again is listed once and moves to the end, becoming the one washed.
  std::erase_if(inside, [&](const Sprayed& each) { return each.collider.Get() == &other; });
  inside.push_back(
      {other, other.Owner().GetInChildren<DirtControl>(), IsPlayer(other) ? kTruckRate : kTrailerRate});
}

void TruckWash::OnTriggerExit(Collider& other) {
  std::erase_if(inside, [&](const Sprayed& each) { return each.collider.Get() == &other; });
}

void TruckWash::OnStep() {
  // A vehicle that is switched off or destroyed in the spray reports no exit.
  std::erase_if(inside, [](const Sprayed& each) { return !each.collider || !each.collider->Live(); });
  // If the newest has no DirtControl, nothing is washed, even with an older vehicle still in the
  // spray.
  if (inside.empty() || !inside.back().dirtControl) return;
  const Sprayed& sprayed = inside.back();
  float step = sprayed.speedClean * Time::kStep;
  sprayed.dirtControl->currentDirtLevel =
      Clamp01(sprayed.dirtControl->currentDirtLevel + (dirtMode ? step : -step));
}

void VapSend::OnEnable() {
  VapVISIVEL = true;
  VapJORRANDO = false;
  onChanged.Raise();
}

void VapSend::OnDisable() {
  VapVISIVEL = VapJORRANDO = false;
  truckWash->dirtMode = false;
  // Puts the pistols back at the bays, however this one came to be switched off.
  if (auto* area = Object::FindFirst<TriggerMaxDistance>()) area->GuardaVap();
  water->SetActive(false);
  onChanged.Raise();
}

void VapSend::ToggleWaterState() {
  VapJORRANDO = !VapJORRANDO;
  onChanged.Raise();
}

}  // namespace korvo
