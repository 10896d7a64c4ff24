#include "support/RoomClient.h"

#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

namespace korvo {
namespace {
double Seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

RoomClient::RoomClient(uint16_t port, uint32_t version, std::function<void(RoomClient&)> whenConnected)
    : whenConnected(std::move(whenConnected)) {
  static bool started = enet_initialize() == 0;
  if (!started) throw std::runtime_error("no network");
  host = enet_host_create(nullptr, 1, NetProtocol::kChannels, 0, 0);
  ENetAddress address{};
  enet_address_set_host_ip(&address, "127.0.0.1");
  address.port = port;
  peer = enet_host_connect(host, &address, NetProtocol::kChannels, version);
  double until = Seconds() + 3;
  while (!connected && peer && Seconds() < until) Pump(0.01);
}

RoomClient::~RoomClient() {
  if (peer && connected) enet_peer_disconnect_now(peer, 0);
  enet_host_flush(host);
  enet_host_destroy(host);
}

void AppendMessage(NetWriter& datagram, uint16_t id, const NetWriter& body) {
  datagram.U16(id);
  datagram.VarUint(body.Size());
  datagram.Raw(body.Bytes());
}

std::vector<RoomClient::Message> ReadMessages(std::span<const uint8_t> datagram, int channel) {
  std::vector<RoomClient::Message> messages;
  NetReader batch(datagram);
  while (batch.Remaining() > 0) {
    uint16_t id = batch.U16();
    uint64_t length = batch.VarUint();
    std::span<const uint8_t> body = batch.Raw(length);
    if (batch.Failed()) break;
    messages.push_back({id, {body.begin(), body.end()}, channel});
  }
  return messages;
}

void RoomClient::Send(uint16_t id, const NetWriter& body, int channel) {
  NetWriter datagram;
  AppendMessage(datagram, id, body);
  SendDatagram(datagram.Bytes(), channel);
}

void RoomClient::SendDatagram(const std::vector<uint8_t>& bytes, int channel) {
  if (!peer || !connected) return;
  enet_uint32 flags = channel == NetProtocol::kReliable ? ENET_PACKET_FLAG_RELIABLE : 0;
  enet_peer_send(peer, static_cast<enet_uint8>(channel),
                 enet_packet_create(bytes.data(), bytes.size(), flags));
  enet_host_flush(host);
}

void RoomClient::Pump(double seconds) {
  double until = Seconds() + seconds;
  do {
    ENetEvent event;
    while (host && enet_host_service(host, &event, 1) > 0) {
      if (event.type == ENET_EVENT_TYPE_CONNECT) {
        connected = true;
        if (whenConnected) std::exchange(whenConnected, {})(*this);
      } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        connected = false;
        peer = nullptr;
      } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        for (Message& message : ReadMessages({event.packet->data, event.packet->dataLength}, event.channelID))
          received.push_back(std::move(message));
        enet_packet_destroy(event.packet);
      }
    }
  } while (Seconds() < until);
}

std::optional<RoomClient::Message> RoomClient::TakeIf(const std::function<bool(const Message&)>& test,
                                                      double seconds) {
  double until = Seconds() + seconds;
  for (;;) {
    for (auto it = received.begin(); it != received.end(); ++it)
      if (test(*it)) {
        Message message = *it;
        received.erase(it);
        return message;
      }
    if (Seconds() >= until) return std::nullopt;
    Pump(0.005);
  }
}

std::optional<RoomClient::Message> RoomClient::Take(uint16_t id, double seconds) {
  return TakeIf([id](const Message& m) { return m.id == id; }, seconds);
}

bool RoomClient::WaitForClose(double seconds) {
  double until = Seconds() + seconds;
  while (connected && Seconds() < until) Pump(0.01);
  return !connected;
}

bool RoomClient::CreateRoom(int maxPlayers, bool everyone, const std::string& deviceid) {
  Send(CreateRoomMessage{deviceid, maxPlayers, 0, 8, false, everyone});
  auto roomCode = Take(RoomCodeMessage::kId);
  auto roomOwner = Take(OwnerRoomMessage::kId);
  if (!roomCode || !roomOwner) return false;
  NetReader a = roomCode->Reader(), b = roomOwner->Reader();
  code = RoomCodeMessage::Read(a).code;
  owner = OwnerRoomMessage::Read(b).userID;
  return true;
}

bool RoomClient::JoinRoom(const std::string& roomCode, const std::string& deviceid) {
  Send(JoinRoomMessage{deviceid, roomCode});
  auto codeReply = Take(RoomCodeMessage::kId);
  auto ownerReply = Take(OwnerRoomMessage::kId);
  if (!codeReply || !ownerReply) return false;
  NetReader a = codeReply->Reader(), b = ownerReply->Reader();
  code = RoomCodeMessage::Read(a).code;
  owner = OwnerRoomMessage::Read(b).userID;
  return true;
}

void RoomClient::Command(uint32_t netId, uint16_t callId, const NetWriter& arguments, int channel) {
  NetWriter body;
  body.VarUint(netId);
  body.Byte(0);
  body.U16(callId);
  body.Raw(arguments.Bytes());
  Send(NetProtocol::kCommand, body, channel);
}

SpawnedObject SpawnedObject::Read(const RoomClient::Message& message) {
  NetReader in = message.Reader();
  SpawnedObject o;
  o.netId = static_cast<uint32_t>(in.VarUint());
  o.kind = in.Int();
  o.owned = in.Bool();
  uint64_t components = in.VarUint();
  for (uint64_t i = 0; i < components && !in.Failed(); ++i) {
    auto state = in.Raw(in.VarUint());
    if (i == 0) o.state.assign(state.begin(), state.end());
    uint64_t lists = in.VarUint();
    for (uint64_t j = 0; j < lists && !in.Failed(); ++j) {
      auto list = in.Raw(in.VarUint());
      o.lists.emplace_back(list.begin(), list.end());
    }
  }
  auto pose = in.Raw(in.Remaining());
  o.pose.assign(pose.begin(), pose.end());
  return o;
}

}  // namespace korvo
