/*
 * Puts the network manager and KorvoOnline on one new object, with the manager's spawn templates
 * filled in before KorvoOnline joins it.
 */
#include "content/online/Online.h"
#include "content/online/OnlineVehicles.h"
#include "content/scenes/MenuScene.h"
#include "garage/skins/AccessorySkin.h"
#include "online/KorvoOnline.h"
#include "online/chat/PlayerList.h"
#include "online/remote/StyleReceive.h"
#include "platform/net/Net.h"
#include "shell/menu/LoadMode.h"
#include "shell/menu/MenuManager.h"

namespace korvo {

Object& BuildOnlineConnection(MenuScene& scene) {
  Object& connection = Object::Create("KorvoOnline");
  auto& manager = connection.Add<NetworkManager>();
  FillSpawnPrefabs(manager);
  connection.Add<KorvoOnline>();
  // Painted surfaces and accessory pictures share one test, so hiding a player's skins affects
  // both alike.
  GhostAccessorySkin::IsSkinHidden = StyleReceive::IsSkinHidden = &UserPanel::IsSkinHidden;
  // Offline play takes the connection down before the world loads.
  LoadMode::OnStartOffline.Bind(scene.pages, [] { KorvoOnline::TakeDown(); });
  return connection;
}

}  // namespace korvo
