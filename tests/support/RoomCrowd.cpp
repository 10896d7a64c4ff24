/*
 * Runs many ENet connections through one host, where a null entry in `peers` means an idle slot.
 * Connect stores the slot's number in the peer's data, and Service reads it back from each event
 * to find which slot to report. A connection is completed inside Service, so a slot takes no
 * messages until a call to Service has seen it connected.
 */
#include "support/RoomCrowd.h"

#include <stdexcept>

namespace korvo {

RoomCrowd::RoomCrowd(const std::string& from, uint16_t port, size_t slots) : peers(slots, nullptr) {
  static bool started = enet_initialize() == 0;
  if (!started) throw std::runtime_error("no network");
  ENetAddress local{};
  enet_address_set_host_ip(&local, from.c_str());
  host = enet_host_create(&local, slots, NetProtocol::kChannels, 0, 0);
  enet_address_set_host_ip(&server, "127.0.0.1");
  server.port = port;
}

RoomCrowd::~RoomCrowd() {
  if (!host) return;
  for (size_t slot = 0; slot < peers.size(); ++slot) Close(slot);
  enet_host_flush(host);
  enet_host_destroy(host);
}

void RoomCrowd::Connect(size_t slot) {
  if (!host || peers[slot]) return;
  peers[slot] = enet_host_connect(host, &server, NetProtocol::kChannels, NetProtocol::kProtocolVersion);
  if (peers[slot]) peers[slot]->data = reinterpret_cast<void*>(slot);
}

void RoomCrowd::Close(size_t slot) {
  if (!peers[slot]) return;
  enet_peer_disconnect_now(peers[slot], 0);
  peers[slot] = nullptr;
}

void RoomCrowd::Send(size_t slot, uint16_t id, const NetWriter& body, int channel) {
  // A message to a slot that is idle or still connecting is dropped silently, not kept for later.
  if (!peers[slot] || peers[slot]->state != ENET_PEER_STATE_CONNECTED) return;
  NetWriter datagram;
  AppendMessage(datagram, id, body);
  enet_uint32 flags = channel == NetProtocol::kReliable ? ENET_PACKET_FLAG_RELIABLE : 0;
  enet_peer_send(peers[slot], static_cast<enet_uint8>(channel),
                 enet_packet_create(datagram.Bytes().data(), datagram.Size(), flags));
}

void RoomCrowd::Service(const Listener& listener, int waitMs) {
  if (!host) return;
  ENetEvent event;
  // The first pass may wait; those after it take 0, so whatever else has come is drained without
  // further waiting.
  for (int wait = static_cast<int>(waitMs);
       enet_host_service(host, &event, static_cast<enet_uint32>(wait)) > 0; wait = 0) {
    auto slot = reinterpret_cast<size_t>(event.peer->data);
    // A late event from a peer that no longer holds its slot is passed over, but its packet still
    // has to be freed here.
    if (slot >= peers.size() || peers[slot] != event.peer) {
      if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
      continue;
    }
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      listener(slot, Event::Connected, {});
    } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
      // Emptied before the listener runs, so that the listener may call Connect for the same slot
      // at once.
      peers[slot] = nullptr;
      listener(slot, Event::Closed, {});
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      auto messages = ReadMessages({event.packet->data, event.packet->dataLength}, event.channelID);
      enet_packet_destroy(event.packet);
      listener(slot, Event::Received, messages);
    }
  }
  enet_host_flush(host);
}

}  // namespace korvo
