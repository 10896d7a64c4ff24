// The networked twin of one player's truck. The server holds its fields and lists; the owner changes them
// through commands, and every client reads them. It also carries the room chat and the truck's loop state.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "online/wire/RoomMessages.h"
#include "platform/net/NetworkBehaviour.h"

namespace korvo {

class TruckReceive;
class TruckSend;

class TruckSync : public NetworkBehaviour {
 public:
  const char* CommandName(uint16_t callId) const override;
  /// Every networked truck on this client, the player's own included.
  static inline std::set<TruckSync*> AllTruck;
  /// The truck whose player wrote, and the text.
  static inline Event<TruckSync*, std::string> OnReceivedChat;

  // Replicated fields, in index order.
  std::string userID;
  uint16_t prefab = 0;
  uint8_t scene = 0;
  UserProfile profile;
  SkinData primarySKIN, secondarySKIN;
  uint8_t limpador = 0;
  int64_t tunning = 0;
  uint8_t mola = 0, carga = 0, sirene = 0;
  static constexpr int kFieldCount = 11;

  // Replicated lists.
  std::vector<WheelData> wheelData;
  std::vector<AccessoryData> accessoryData;

  // The latest loop state.
  float wheelDirty = 0, wheelPretinho = 0, wheelSteer = 0;
  int64_t lightState = 0, audioState = 0;
  float audioPithRonco = 0, audioVolumeRonco = 0;
  uint8_t local = 0;

  /// This truck's representation here; empty on the owner's client.
  Ref<TruckReceive> receive;

  // Commands; each needs authority.
  void SendChat(const std::string& text);
  void SendScene(uint8_t value);
  void SendCarga(uint8_t value);
  void SendSirene(uint8_t value);
  void SendMolaLvl(uint8_t value);
  void SendProfile(const UserProfile& value);
  void SendPrimarySkin(const SkinData& value);
  void SendSecondarySkin(const SkinData& value);
  void SendAcessoryData(const std::vector<AccessoryData>& value);
  void SendWheelData(const std::vector<WheelData>& value);
  void SendTunning(int64_t value);
  void SendLoopState(const TruckLoopState& value);

  /// Stores a loop state in the fields above.
  void ApplyLoopState(const TruckLoopState& state);

 protected:
  void ReadState(NetReader& in, bool initial) override;
  void ReadList(int index, NetReader& in) override;
  void OnRpc(uint16_t callId, NetReader& in) override;
  void OnStartClient() override;
  void OnStartAuthority() override;
  void OnStopClient() override;
  void OnDestroy() override;

 private:
  void SireneHook(uint8_t value);
};

}  // namespace korvo
