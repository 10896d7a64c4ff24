// The networked twin of one player's trailer, built like the truck's; it adds the hitched flag.
#pragma once

#include <string>
#include <vector>

#include "online/wire/RoomMessages.h"
#include "platform/net/NetworkBehaviour.h"

namespace korvo {

class ReboqueSync : public NetworkBehaviour {
 public:
  const char* CommandName(uint16_t callId) const override;
  // Replicated fields, in index order.
  std::string userID;
  uint16_t prefab = 0;
  uint8_t scene = 0;
  SkinData primarySKIN;
  bool pezinho = false;  ///< hitched
  int64_t tunning = 0;
  uint8_t mola = 0, carga = 0;
  static constexpr int kFieldCount = 8;

  std::vector<WheelData> wheelData;
  std::vector<AccessoryData> accessoryData;

  // The latest loop state.
  float wheelDirty = 0, wheelPretinho = 0;
  int64_t lightState = 0;

  /// The converter dolly and rear trailer of a combination, posed by the owner; either may be absent.
  Ref<Object> dolly, rear;

  void SendScene(uint8_t value);
  void SendCarga(uint8_t value);
  void SendMolaLvl(uint8_t value);
  void SendAttached(bool value);
  void SendTunning(int64_t value);
  void SendPrimarySkin(const SkinData& value);
  void SendAcessoryData(const std::vector<AccessoryData>& value);
  void SendWheelData(const std::vector<WheelData>& value);
  void SendLoopState(const ReboqueLoopState& value);

 protected:
  void ReadState(NetReader& in, bool initial) override;
  void ReadList(int index, NetReader& in) override;
  void OnRpc(uint16_t callId, NetReader& in) override;
  void OnStartAuthority() override;
};

}  // namespace korvo
