// The connection to a room server: connect and disconnect, typed messages both ways, and the manager
// component that a scene carries to hold the address and the templates of networked objects. Messages,
// events and object changes are delivered on the main thread at the start of a frame, also while the
// time scale is 0.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/engine/System.h"
#include "platform/net/wire/Protocol.h"
#include "platform/scene/Component.h"

namespace korvo {

/// The networking layer's object in a scene: where to connect, and what to build for each kind of
/// networked object that the server spawns. Destroying it ends the connection.
class NetworkManager : public Component {
 public:
  /// The live manager, or null.
  static NetworkManager* Singleton();

  std::string networkAddress = "127.0.0.1";
  uint16_t port = 5104;
  /// By the kind number the server spawns with; built into the active scene.
  std::map<int, Template> spawnPrefabs;

  /// Starts connecting; NetClient::OnConnected follows, or OnDisconnected when it fails.
  void StartClient();

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnQuit() override;
};

namespace NetClient {

/// Connected to the server and admitted by it: messages may be sent, and handlers run.
bool IsConnected();
/// Also true while connecting.
bool IsActive();
void Disconnect();

/// Raised on the main thread.
Event<>& OnConnected();
/// Raised once for each connection that ends or fails to come up, for whatever reason; every networked
/// object is destroyed first.
Event<>& OnDisconnected();

using Handler = std::function<void(NetReader&)>;
/// Replaces any handler of that id. Runs only for messages on the live, admitted connection; a message
/// that the handler leaves Failed() is logged and dropped.
void RegisterHandler(uint16_t id, Handler handler);
void UnregisterHandler(uint16_t id);
/// Sends one message if connected; otherwise does nothing.
void Send(uint16_t id, const NetWriter& body, int channel = NetProtocol::kReliable);

/// A message type M has `static constexpr uint16_t kId`, `void Write(NetWriter&) const` and
/// `static M Read(NetReader&)`.
template <class M>
void Send(const M& message, int channel = NetProtocol::kReliable) {
  NetWriter body;
  message.Write(body);
  Send(M::kId, body, channel);
}
template <class M>
void RegisterHandler(std::function<void(const M&)> handler) {
  RegisterHandler(M::kId, [handler = std::move(handler)](NetReader& in) {
    M message = M::Read(in);
    if (!in.Failed()) handler(message);
  });
}

/// Tells the server that the world can take networked objects now. Objects that it spawned before are
/// held back until this, and it is forgotten with the connection.
void SetReady();

/// Seconds since the connection came up, on the steady clock; the poses' time base.
double Now();

}  // namespace NetClient

namespace Net {
std::unique_ptr<System> MakeSystem();
}

}  // namespace korvo
