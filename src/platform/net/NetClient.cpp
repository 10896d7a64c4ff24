#include <enet/enet.h>

#include <chrono>
#include <exception>
#include <vector>

#include "platform/core/Log.h"
#include "platform/net/Net.h"
#include "platform/net/NetObjects.h"

namespace korvo {
namespace {

// Unreliable datagrams stay under a common path MTU; reliable ones may be fragmented by ENet.
constexpr size_t kLargestUnreliableBatch = 1200;
constexpr size_t kLargestReliableBatch = 32 * 1024;
constexpr double kLeavingLinger = 3;     ///< s that a left connection keeps telling the server
constexpr double kQuittingLinger = 0.5;  ///< s that quitting waits for that

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Incoming {
  enum class Type { Connect, Receive, Disconnect } type;
  std::vector<uint8_t> bytes;
};

class Link {
 public:
  ENetHost* host = nullptr;
  ENetPeer* peer = nullptr;
  bool connected = false, ready = false;
  double upAt = 0;
  uint64_t generation = 0;
  /// Per channel, the datagrams being filled this frame.
  std::vector<NetWriter> batches[NetProtocol::kChannels];
  std::map<uint16_t, NetClient::Handler> handlers;
  Event<> onConnected, onDisconnected;
  bool quiet = false;  ///< while the game quits: nothing is raised

  /// Connections that were left, until the server has acknowledged the leaving or gives up waiting.
  struct Leaving {
    ENetHost* host;
    double until;  ///< s, on the steady clock
  };
  std::vector<Leaving> leaving;

  ~Link() {
    Close(false);
    // Quitting waits a moment, so that the room sees the player go now rather than after a time-out.
    for (double until = SteadySeconds() + kQuittingLinger; !leaving.empty() && SteadySeconds() < until;)
      Linger(1);
    for (const Leaving& left : leaving) enet_host_destroy(left.host);
  }

  /// Services the connections being left, for up to `waitMs`.
  void Linger(enet_uint32 waitMs) {
    std::erase_if(leaving, [&](const Leaving& left) {
      ENetEvent event;
      bool done = false;
      while (!done && enet_host_service(left.host, &event, waitMs) > 0) {
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        done = event.type == ENET_EVENT_TYPE_DISCONNECT;
      }
      if (!done && SteadySeconds() < left.until) return false;
      enet_host_destroy(left.host);
      return true;
    });
  }

  void Open(const std::string& address, uint16_t port) {
    if (host) Close(true);
    static bool started = enet_initialize() == 0;
    if (!started) {
      Log::Error("The network could not be started");
      onDisconnected.Raise();
      return;
    }
    ENetAddress target{};
    target.port = port;
    host = enet_host_create(nullptr, 1, NetProtocol::kChannels, 0, 0);
    if (!host) {
      Log::Warning("No socket for the connection to the room server");
      onDisconnected.Raise();
      return;
    }
    if (enet_address_set_host(&target, address.c_str()) != 0) {
      Log::Warning("Cannot reach the room server at {}:{}", address, port);
      Close(true);
      return;
    }
    peer = enet_host_connect(host, &target, NetProtocol::kChannels, NetProtocol::kProtocolVersion);
    if (!peer) {
      Close(true);
      return;
    }
    // A scene load may keep the main thread from answering for a while.
    enet_peer_timeout(peer, 0, NetProtocol::kTimeoutMs, NetProtocol::kTimeoutMs);
  }

  /// Ends the connection at once; every networked object goes first, then OnDisconnected.
  void Close(bool raise) {
    if (!host) return;
    if (peer && connected) {
      // Said until the server acknowledges it: a single datagram may be lost, and the room would keep
      // the player's objects and ownership until the connection timed out.
      enet_peer_disconnect(peer, 0);
      enet_host_flush(host);
      leaving.push_back({host, SteadySeconds() + kLeavingLinger});
    } else {
      if (peer) enet_peer_disconnect_now(peer, 0);
      enet_host_flush(host);
      enet_host_destroy(host);
    }
    host = nullptr;
    peer = nullptr;
    connected = ready = false;
    ++generation;
    for (auto& batch : batches) batch.clear();
    if (!raise || quiet) return;
    NetObjects::DestroyAll();
    onDisconnected.Raise();
  }

  void Pump() {
    Linger(0);
    if (!host) return;
    std::vector<Incoming> incoming;
    ENetEvent event;
    while (host && enet_host_service(host, &event, 0) > 0) {
      if (event.type == ENET_EVENT_TYPE_CONNECT) {
        incoming.push_back({Incoming::Type::Connect, {}});
      } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        incoming.push_back(
            {Incoming::Type::Receive, {event.packet->data, event.packet->data + event.packet->dataLength}});
        enet_packet_destroy(event.packet);
      } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        incoming.push_back({Incoming::Type::Disconnect, {}});
        break;
      }
    }
    uint64_t current = generation;
    for (Incoming& item : incoming) {
      if (generation != current) break;  // a handler ended the connection
      switch (item.type) {
        case Incoming::Type::Connect:
          connected = true;
          // Never drop poses on purpose when round trips vary: a lossy link loses enough already.
          enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                       ENET_PEER_PACKET_THROTTLE_SCALE, 0);
          upAt = SteadySeconds();
          onConnected.Raise();
          break;
        case Incoming::Type::Receive:
          if (connected) Unbatch(item.bytes, current);
          break;
        case Incoming::Type::Disconnect:
          peer = nullptr;  // ENet has let go of it already
          Close(true);
          break;
      }
    }
  }

  void Unbatch(const std::vector<uint8_t>& bytes, uint64_t current) {
    NetReader batch(bytes);
    while (batch.Remaining() > 0 && generation == current) {
      uint16_t id = batch.U16();
      uint64_t length = batch.VarUint();
      if (batch.Failed() || length > batch.Remaining()) {
        Log::Warning("Dropped the rest of a malformed datagram from the server");
        return;
      }
      NetReader in(batch.Raw(static_cast<size_t>(length)));
      Dispatch(id, in);
    }
  }

  void Dispatch(uint16_t id, NetReader& in) {
    bool layer = id == NetProtocol::kSpawn || id == NetProtocol::kDestroy || id == NetProtocol::kState ||
                 id == NetProtocol::kList || id == NetProtocol::kRpc || id == NetProtocol::kPose ||
                 id == NetProtocol::kCommand;
    try {
      if (layer) {
        NetObjects::Handle(id, in);
      } else {
        auto found = handlers.find(id);
        if (found == handlers.end()) return;
        NetClient::Handler handler = found->second;  // it may replace itself
        handler(in);
      }
    } catch (const std::exception& error) {
      Log::Warning("Message {} from the server could not be handled: {}", id, error.what());
      return;
    }
    if (in.Failed()) Log::Warning("Dropped a malformed message {} from the server", id);
  }

  void Queue(uint16_t id, const NetWriter& body, int channel) {
    if (!connected || channel < 0 || channel >= NetProtocol::kChannels) return;
    size_t largest = channel == NetProtocol::kReliable ? kLargestReliableBatch : kLargestUnreliableBatch;
    std::vector<NetWriter>& batch = batches[channel];
    if (batch.empty() || batch.back().Size() + body.Size() + 5 > largest) batch.emplace_back();
    batch.back().U16(id);
    batch.back().VarUint(body.Size());
    batch.back().Raw(body.Bytes());
  }

  void Flush() {
    if (!host || !peer) return;
    for (int channel = 0; channel < NetProtocol::kChannels; ++channel) {
      enet_uint32 flags = channel == NetProtocol::kReliable ? ENET_PACKET_FLAG_RELIABLE
                          : channel == NetProtocol::kVoice  ? ENET_PACKET_FLAG_UNSEQUENCED
                                                            : 0;
      for (const NetWriter& datagram : batches[channel]) {
        ENetPacket* packet = enet_packet_create(datagram.Bytes().data(), datagram.Size(), flags);
        if (packet && enet_peer_send(peer, static_cast<enet_uint8>(channel), packet) != 0)
          enet_packet_destroy(packet);
      }
      batches[channel].clear();
    }
    enet_host_flush(host);
  }
};

Link& TheLink() {
  static Link link;
  return link;
}

NetworkManager* currentManager = nullptr;

class NetSystem : public System {
 public:
  ~NetSystem() override {
    TheLink().quiet = true;
    TheLink().Close(false);
    TheLink().quiet = false;
  }
  void BeginFrame() override { TheLink().Pump(); }
  void Finish() override { TheLink().Flush(); }
};

}  // namespace

NetworkManager* NetworkManager::Singleton() { return currentManager; }

void NetworkManager::StartClient() { TheLink().Open(networkAddress, port); }

void NetworkManager::OnCreate() { currentManager = this; }

void NetworkManager::OnDestroy() {
  if (currentManager != this) return;
  currentManager = nullptr;
  TheLink().Close(true);
}

void NetworkManager::OnQuit() { TheLink().quiet = true; }

namespace NetClient {

bool IsConnected() { return TheLink().connected; }
bool IsActive() { return TheLink().host != nullptr; }
void Disconnect() { TheLink().Close(true); }
Event<>& OnConnected() { return TheLink().onConnected; }
Event<>& OnDisconnected() { return TheLink().onDisconnected; }

void RegisterHandler(uint16_t id, Handler handler) { TheLink().handlers[id] = std::move(handler); }
void UnregisterHandler(uint16_t id) { TheLink().handlers.erase(id); }

void Send(uint16_t id, const NetWriter& body, int channel) { TheLink().Queue(id, body, channel); }

void SetReady() {
  if (!IsConnected() || TheLink().ready) return;
  TheLink().ready = true;
  Send(NetProtocol::kReady, NetWriter{});
}

double Now() { return IsActive() && TheLink().upAt > 0 ? SteadySeconds() - TheLink().upAt : 0; }

}  // namespace NetClient

namespace Net {
std::unique_ptr<System> MakeSystem() { return std::make_unique<NetSystem>(); }
}  // namespace Net

}  // namespace korvo
