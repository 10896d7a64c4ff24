// The networked twin of one player's walking character: its zone (99 while put away) and the washer.
#pragma once

#include "platform/net/NetworkBehaviour.h"

namespace korvo {

class PlayerSync : public NetworkBehaviour {
 public:
  const char* CommandName(uint16_t callId) const override;
  static constexpr uint8_t kPutAway = 99;

  // Replicated fields, in index order.
  uint8_t scene = kPutAway;
  bool vapenabled = false, vapwashing = false;
  static constexpr int kFieldCount = 3;

  void SendScene(uint8_t value);
  void SendVapEnabled(bool value);
  void SendVapWashing(bool value);

 protected:
  void ReadState(NetReader& in, bool initial) override;
  void OnStartAuthority() override;
};

}  // namespace korvo
