/*
 * Reports the walking character's zone, washer and pose through its networked twin. OnStart asks
 * for the twin, and BindSync stores it and sends the current state, because reports made before
 * that were dropped by the Bound checks.
 */
#include "online/senders/PlayerSender.h"

#include "freight/wash/VapSend.h"
#include "online/KorvoOnline.h"
#include "online/wire/RoomMessages.h"
#include "platform/net/Net.h"
#include "shell/zones/ZoneManager.h"

namespace korvo {

void PlayerSender::OnCreate() {
  vap = Owner().GetInChildren<VapSend>(Search::All);
  if (vap) vap->onChanged.Add(this, [this] { OnVapChanged(); });
  ZoneManager::OnLoadZone.Add(this, [this](int zone) { SendScene(zone); });
}

void PlayerSender::OnStart() {
  NetworkSpawn();
  // This runs OnDisable while `out` is still false, so nothing is reported. `begun` is set
  // afterwards, and from then on an enabling counts as the character coming out.
  Owner().SetActive(false);  // the character starts put away, in the truck
  begun = true;
}

void PlayerSender::NetworkSpawn() {
  if (KorvoOnline::IsOnline()) NetClient::Send(SpawnMessage{.modo = Prefab::Player, .prefabID = 0});
}

void PlayerSender::OnEnable() {
  // The first enabling is the one before the first frame, which puts the character away again at once.
  if (!begun) return;
  // Set before SendScene, which reads it and would otherwise report the character as put away.
  out = true;
  SendScene(ZoneManager::CurrentZone);
}

void PlayerSender::OnDisable() {
  bool wasOut = out;
  out = false;
  if (!wasOut || !Bound()) return;
  SendScene(ZoneManager::CurrentZone);
  // The washer is reported off whatever its own flags say, since it goes away with the character.
  sync->SendVapEnabled(false);
  sync->SendVapWashing(false);
}

void PlayerSender::BindSync(PlayerSync& twin) {
  sync = twin;
  OnVapChanged();
  SendScene(ZoneManager::CurrentZone);
}

void PlayerSender::SendScene(int zone) {
  if (Bound()) sync->SendScene(out ? static_cast<uint8_t>(zone) : PlayerSync::kPutAway);
}

void PlayerSender::OnVapChanged() {
  if (!Bound() || !vap) return;
  sync->SendVapEnabled(vap->VapVISIVEL);
  sync->SendVapWashing(vap->VapJORRANDO);
}

void PlayerSender::OnStep() {
  if (Bound()) sync->Owner().SetPose(Owner().Position(), Owner().Rotation());
}

}  // namespace korvo
