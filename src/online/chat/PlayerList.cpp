/*
 * Fills the rows of the player list and runs the panel that a row's click opens. SetupPanel keeps
 * the row's truck in player, the buttons act on that truck, and Voltar closes the panel and lets
 * go of it. Muting goes through two function hooks that may be unset, so both are tested before
 * use. Hidden skins are kept by userID in a static set, and a change is announced through the two
 * ViewSKIN events.
 */
#include "online/chat/PlayerList.h"

#include "garage/skins/AccessorySkin.h"
#include "online/chat/ChatPanel.h"
#include "online/remote/StyleReceive.h"
#include "online/sync/TruckSync.h"
#include "online/wire/RoomMessages.h"
#include "platform/net/Net.h"

namespace korvo {

void UserComp1::SetUser(bool isOwner, const std::string& nick) {
  if (boss) boss->SetActive(isOwner);
  if (user) user->SetActive(!isOwner);
  if (nome) nome->text = nick;
}

void UserComp1::Enable(bool shown) { Owner().SetActive(shown); }

void UserComp1::SetPlayer(TruckSync* truck) { player = truck; }

void UserComp1::Click() {
  if (player && kickPanel) kickPanel->SetupPanel(player);
}

bool UserPanel::IsSkinHidden(const std::string& userID) {
  return !userID.empty() && hiddenSkins.contains(userID);
}

void UserPanel::OnCreate() {
  if (btnmutar) btnmutar->onClick.Add(this, &UserPanel::Mutar);
}

void UserPanel::SetupPanel(TruckSync* truck) {
  player = truck;
  TruckSync* mine = ChatPanel::MySelf();
  if (!mine) return;
  // An empty Owner is ruled out first, or it would equal a local userID that is still empty and
  // show the button outside a room.
  if (kickBTN) kickBTN->Owner().SetActive(!ChatPanel::Owner.empty() && ChatPanel::Owner == mine->userID);
  Owner().SetActive(true);
  CheckMuted();
  // The toggle would otherwise keep the state of the player shown before.
  if (toggleSkin) toggleSkin->SetSilently(!(truck && IsSkinHidden(truck->userID)));
}

void UserPanel::Mutar() {
  if (!player || !MutePlayer) return;
  MutePlayer(player->userID, !(IsPlayerMuted && IsPlayerMuted(player->userID)));
  CheckMuted();
}

void UserPanel::CheckMuted() {
  bool muted = player && IsPlayerMuted && IsPlayerMuted(player->userID);
  if (btnmutartext) btnmutartext->text = mutartext[muted ? 1 : 0];
}

void UserPanel::Expulsar() {
  // userID is copied into the message before Voltar, which clears player.
  if (!player || player->IsOwned()) return;
  KickRoomMessage message;
  message.userID = player->userID;
  NetClient::Send(message);
  Voltar();
}

void UserPanel::HablitarSkin(bool value) {
  if (!player || player->userID.empty()) return;
  if (value)
    hiddenSkins.erase(player->userID);
  else
    hiddenSkins.insert(player->userID);
  // The set is changed before the events go out, so a listener that asks IsSkinHidden gets the new
  // answer.
  StyleReceive::ViewSKIN.Raise(player->userID, value);
  GhostAccessorySkin::ViewSKIN.Raise(player->userID, value);
}

void UserPanel::Voltar() {
  Owner().SetActive(false);
  player = nullptr;
}

}  // namespace korvo
