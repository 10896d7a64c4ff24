/*
 * Switches a trailer's legs, controllers and lights as it is hitched and unhitched.
 */
#include "platform/dynamics/Trailer.h"

#include "platform/dynamics/Hitch.h"

namespace korvo {

bool Trailer::Attached() const { return towedBy; }
Hitch* Trailer::TowedBy() const { return towedBy; }

void Trailer::OnStart() { Refresh(); }

void Trailer::OnDestroy() {
  if (towedBy) towedBy->Detach();
}

void Trailer::SetTowedBy(Hitch* hitch) {
  towedBy = hitch;
  if (!hitch) beingDrawnIn = false;
  if (Live()) Refresh();
  (hitch ? onAttach : onDetach).Raise();
}

void Trailer::Refresh() {
  if (legsDown) legsDown->SetActive(!Attached());
  if (legsUp) legsUp->SetActive(Attached());
  Vehicle& vehicle = Host();
  // Being hitched is not enough: behind a dolly that no truck pulls, it stays disabled.
  bool behindTruck = !vehicle.Head().IsTrailer();
  vehicle.SetEnabled(behindTruck);
  if (!behindTruck) vehicle.lights.Disconnect();
  // What this one tows depends on the same head, so the change runs on to the rear.
  if (Vehicle* next = vehicle.Towed()) next->trailer->Refresh();
}

}  // namespace korvo
