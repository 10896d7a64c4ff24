// Many connections to the room server from one loopback address, on one host, for tests that need hundreds of
// them at once: each is a numbered slot that connects, sends and is closed on its own.
#pragma once

#include <enet/enet.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "support/RoomClient.h"

namespace korvo {

class RoomCrowd {
 public:
  enum class Event { Connected, Closed, Received };
  using Listener = std::function<void(size_t slot, Event, const std::vector<RoomClient::Message>&)>;

  /// `from` is the address the crowd's socket is bound to, anywhere in 127.0.0.0/8.
  RoomCrowd(const std::string& from, uint16_t port, size_t slots);
  RoomCrowd(const RoomCrowd&) = delete;
  ~RoomCrowd();

  bool Bound() const { return host != nullptr; }
  size_t Slots() const { return peers.size(); }
  /// Whether the slot is connecting or connected.
  bool Busy(size_t slot) const { return peers[slot] != nullptr; }
  /// Starts connecting an idle slot.
  void Connect(size_t slot);
  /// Ends the slot's connection at once; no Closed event follows.
  void Close(size_t slot);
  void Send(size_t slot, uint16_t id, const NetWriter& body, int channel = NetProtocol::kReliable);
  template <class M>
  void Send(size_t slot, const M& message) {
    NetWriter body;
    message.Write(body);
    Send(slot, M::kId, body);
  }
  /// Handles what has come, waiting at most `waitMs` for the first of it; tells `listener` of each event,
  /// then sends what is queued.
  void Service(const Listener& listener, int waitMs = 0);

 private:
  ENetHost* host = nullptr;
  ENetAddress server{};
  std::vector<ENetPeer*> peers;
};

}  // namespace korvo
