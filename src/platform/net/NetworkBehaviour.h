// Networked objects: the server spawns one from a template of NetworkManager::spawnPrefabs, gives it a
// number, and tells this client whether it owns it. The object's NetworkBehaviours, in the order they
// were added, read the replicated state that the server holds for them and send commands to it.
//
//   void TruckSync::ReadState(NetReader& in, bool initial) {
//     uint64_t mask = initial ? kAllFields : in.VarUint();
//     if (mask & 1 << 0) userID = in.Text();
//     ...
//   }
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/net/wire/Wire.h"
#include "platform/scene/Component.h"

namespace korvo {

class NetworkBehaviour;

/// The identity of a networked object, on its root. Added by the layer when it spawns the object.
class NetworkObject : public Component {
 public:
  uint32_t NetId() const { return netId; }
  int Kind() const { return kind; }
  /// This client has authority over it: it is the player's own.
  bool IsOwned() const { return owned; }
  /// The object of that number on this client, or null.
  static NetworkObject* Find(uint32_t netId);

  /// Every networked object on this client.
  static const std::vector<NetworkObject*>& All();

 protected:
  void OnDestroy() override;

 private:
  friend class NetObjects;
  uint32_t netId = 0;
  int kind = 0;
  bool owned = false;
  std::vector<NetworkBehaviour*> behaviours;
};

class NetworkBehaviour : public Component {
 public:
  static constexpr uint64_t kAllFields = ~0ull;

  NetworkObject* Identity() const { return Get<NetworkObject>(); }
  uint32_t NetId() const;
  bool IsOwned() const;
  /// The name of one of this behaviour's commands, for the log; null for a number it does not know.
  virtual const char* CommandName(uint16_t /*callId*/) const { return nullptr; }

 protected:
  friend class NetObjects;

  /// The server's state: all fields in order when `initial`, else a mask and the changed fields. Read
  /// every field the mask names, also when it is unchanged here; check hooks after reading.
  virtual void ReadState(NetReader& in, bool initial) = 0;
  /// The whole of list `index` (in declaration order), replacing what was held.
  virtual void ReadList(int /*index*/, NetReader& /*in*/) {}
  /// A call from the server; `in` holds its arguments.
  virtual void OnRpc(uint16_t /*callId*/, NetReader& /*in*/) {}

  /// On this client, after the initial state and lists have been read. Runs before OnStart.
  virtual void OnStartClient() {}
  /// After OnStartClient, on the owner's client only.
  virtual void OnStartAuthority() {}
  /// Before the object is destroyed on this client.
  virtual void OnStopClient() {}

  /// A command to the server about this object, sent only while connected and owned; otherwise a
  /// warning names it and nothing is sent.
  void SendCommand(uint16_t callId, const char* name, const NetWriter& arguments, int channel = 0);

 private:
  bool spawned = false;
};

}  // namespace korvo
