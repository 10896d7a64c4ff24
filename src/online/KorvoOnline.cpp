/*
 * Follows the client's connection and the room server's messages, and moves the player between the
 * menu and the game accordingly. The first room code of a connection adds an OnlineLoadGame to the
 * kept object; a disconnect clears the room's state and loads "Menu". The message handlers are
 * static and can run without an Instance, so they test it before touching the entry state.
 */
#include "online/KorvoOnline.h"

#include <random>

#include <fmt/format.h>

#include "online/chat/ChatPanel.h"
#include "online/lobby/MultiplayerMenu.h"
#include "online/lobby/OnlineWidgets.h"
#include "online/wire/RoomMessages.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/net/Net.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Device.h"
#include "platform/storage/Store.h"

namespace korvo {

namespace {
constexpr char kDeviceKey[] = "deviceUniqueIdentifier";
}

std::string NewGuid() {
  // Not the game's seeded randomness: two clients started with one seed must still be two devices.
  std::random_device device;
  uint32_t words[4];
  for (uint32_t& word : words) word = device();
  // Clears and sets the first digit of the third group: 0xABCD1234 becomes 0xABCD4234, printed as
  // "abcd-4234".
  words[1] = (words[1] & 0xFFFF0FFFu) | 0x00004000u;  // version 4
  // Sets the top two bits to 10, so the fourth group starts with 8, 9, a or b: 0x12345678 becomes
  // 0x92345678.
  words[2] = (words[2] & 0x3FFFFFFFu) | 0x80000000u;  // RFC 4122 variant
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", words[0], words[1] >> 16, words[1] & 0xFFFF,
                     words[2] >> 16, words[2] & 0xFFFF, words[3]);
}

// "AB12;; X9 ;" gives "AB12" and "X9". Emptiness is tested before trimming.
std::vector<std::string> ParseKickedRooms(const std::string& stored) {
  std::vector<std::string> codes;
  for (const std::string& piece : Text::Split(stored, ';'))
    if (!piece.empty()) codes.push_back(Text::Trim(piece));
  return codes;
}

bool KorvoOnline::IsOnline() { return NetClient::IsConnected(); }

void KorvoOnline::Disconnect() { NetClient::Disconnect(); }

std::string KorvoOnline::DeviceId() {
  // The platform's id comes first, then the stored one; a new one is made only when both are
  // missing. "n/a" counts as missing.
  if (std::string platform = Device::HardwareId(); !platform.empty() && platform != "n/a") return platform;
  if (std::string stored = Store::GetString(kDeviceKey); !stored.empty()) return stored;
  std::string made = NewGuid();
  Store::SetString(kDeviceKey, made);
  // Written out at once, so that the next run finds the same identity.
  Store::Save();
  return made;
}

void KorvoOnline::RegisterHandlers() {
  NetClient::RegisterHandler<RoomCodeMessage>(&KorvoOnline::OnRoomCode);
  NetClient::RegisterHandler<OwnerRoomMessage>(&KorvoOnline::OnRoomOwner);
  NetClient::RegisterHandler<KickedMessage>(&KorvoOnline::OnKicked);
}

void KorvoOnline::TakeDown() {
  if (Instance)
    Instance->Owner().Destroy();
  else if (NetworkManager* manager = NetworkManager::Singleton())
    manager->Owner().Destroy();
}

void KorvoOnline::OnCreate() {
  if (Instance.Get() == this) return;
  // The newest instance wins. Instance then moves on to this one, which is what the test in
  // OnDestroy relies on.
  if (Instance) Instance->Owner().Destroy();
  Instance = this;
  Owner().KeepAcrossScenes();
  NetClient::OnConnected().Add(this, [] { KorvoOnline::OnConnected(); });
  NetClient::OnDisconnected().Add(this, [] { KorvoOnline::OnDisconnected(); });
  RegisterHandlers();
}

void KorvoOnline::OnStart() { RegisterHandlers(); }

void KorvoOnline::OnDestroy() {
  NetClient::OnConnected().Remove(this);
  NetClient::OnDisconnected().Remove(this);
  // A replaced instance must not unregister the handlers, which by then serve its successor.
  if (Instance.Get() != this) return;
  for (uint16_t id : {RoomCodeMessage::kId, OwnerRoomMessage::kId, KickedMessage::kId})
    NetClient::UnregisterHandler(id);
  Instance = nullptr;
}

void KorvoOnline::OnConnected() {
  Log::Info("Carregando Cena Game");
  RegisterHandlers();
  // Opens the way for this connection's first room code; the move into the game starts there, not
  // here.
  if (Instance) Instance->entered = false;
}

void KorvoOnline::OnDisconnected() {
  CurrentRoomCode.clear();
  ChatPanel::Owner.clear();
  if (Instance) {
    // A move into the world that is still under way would load "Game" over the menu.
    if (Instance->entry) Instance->entry->Destroy();
    Instance->entered = false;
  }
  Scenes::Load("Menu");
}

// A later code on the same connection still updates the code and its listeners, but entered is
// already true, so no second move is added.
void KorvoOnline::OnRoomCode(const RoomCodeMessage& message) {
  Log::Info("SALA: {}", message.code);
  CurrentRoomCode = message.code;
  ERoomCode.Raise(message.code);
  ViewRoomCode::SetupCode(message.code);
  // The server admits a client with the room's code, once per connection: that is the moment to enter.
  if (Instance && !std::exchange(Instance->entered, true))
    Instance->entry = Instance->Owner().Add<OnlineLoadGame>();
}

void KorvoOnline::OnRoomOwner(const OwnerRoomMessage& message) { ChatPanel::Owner = message.userID; }

void KorvoOnline::OnKicked(const KickedMessage& message) {
  // A kick without a code means the current room. OnDisconnected clears that code, so such a kick
  // has to be handled before the disconnect.
  std::string code = message.code.empty() ? CurrentRoomCode : message.code;
  if (!code.empty()) MultiplayerMenu::AddKickedRoom(code);
  Log::Warning("Voce foi expulso da sala: {}", code);
}

}  // namespace korvo
