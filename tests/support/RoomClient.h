// A bare connection to the room server for tests: it sends the layer's and the room's messages as bytes and
// keeps what comes back, without the game around it.
#pragma once

#include <enet/enet.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "online/wire/RoomMessages.h"
#include "platform/net/wire/Protocol.h"

namespace korvo {

class RoomClient {
 public:
  struct Message {
    uint16_t id;
    std::vector<uint8_t> body;
    int channel;
    NetReader Reader() const { return NetReader(body); }
  };

  /// Connects to the server on loopback and waits for the connection; `whenConnected` may send at once, so
  /// that its first message leaves with the last step of the handshake, as the game's does.
  explicit RoomClient(uint16_t port, uint32_t version = NetProtocol::kProtocolVersion,
                      std::function<void(RoomClient&)> whenConnected = {});
  RoomClient(const RoomClient&) = delete;
  ~RoomClient();

  bool Connected() const { return connected; }
  void Send(uint16_t id, const NetWriter& body, int channel = NetProtocol::kReliable);
  template <class M>
  void Send(const M& message) {
    NetWriter body;
    message.Write(body);
    Send(M::kId, body);
  }
  /// One datagram as it stands, framing and all.
  void SendDatagram(const std::vector<uint8_t>& bytes, int channel = NetProtocol::kReliable);

  /// Services the connection for that long.
  void Pump(double seconds);
  /// Takes the first message of that id, waiting for it at most `seconds`.
  std::optional<Message> Take(uint16_t id, double seconds = 2);
  /// Takes the first message matching `test`.
  std::optional<Message> TakeIf(const std::function<bool(const Message&)>& test, double seconds = 2);
  /// Whether the server ended the connection within the time.
  bool WaitForClose(double seconds = 3);
  /// Everything received and not yet taken.
  std::vector<Message> received;

  // Conveniences.
  std::string code, owner;
  /// Creates a room and takes both replies.
  bool CreateRoom(int maxPlayers = 4, bool everyone = true, const std::string& deviceid = "device-a");
  bool JoinRoom(const std::string& roomCode, const std::string& deviceid);
  void Ready() { Send(NetProtocol::kReady, NetWriter{}); }
  /// A command on an object: netId, component 0, call id and arguments.
  void Command(uint32_t netId, uint16_t callId, const NetWriter& arguments, int channel = 0);

 private:
  ENetHost* host = nullptr;
  ENetPeer* peer = nullptr;
  bool connected = false;
  std::function<void(RoomClient&)> whenConnected;
};

/// Adds one message to a datagram as the room's wire frames it: its id, its length and its body.
void AppendMessage(NetWriter& datagram, uint16_t id, const NetWriter& body);
/// The messages of one received datagram, in order, up to the first that does not fit.
std::vector<RoomClient::Message> ReadMessages(std::span<const uint8_t> datagram, int channel);

/// What a Spawn message says.
struct SpawnedObject {
  uint32_t netId = 0;
  int32_t kind = 0;
  bool owned = false;
  std::vector<uint8_t> state;
  std::vector<std::vector<uint8_t>> lists;
  std::vector<uint8_t> pose;
  static SpawnedObject Read(const RoomClient::Message& message);
};

}  // namespace korvo
