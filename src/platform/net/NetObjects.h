// The client's side of networked objects: builds what the server spawns, feeds it the server's state,
// calls and poses, and destroys it. Private to the networking layer.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/net/NetworkBehaviour.h"

namespace korvo {

/// One pose as it travels: the root's world pose and the listed children's local poses.
struct PoseBody {
  struct Local {
    Vec3 position;
    Quat rotation;
  };
  float senderTime = 0;  ///< s: the moment of the step it was taken in, on the sender's clock
  uint8_t flags = 0;
  Vec3 position;
  Quat rotation;
  std::vector<Local> children;

  void Write(NetWriter& out) const;
  /// Null when malformed; `in` is then failed.
  static std::optional<PoseBody> Read(NetReader& in);
};

class NetObjects {
 public:
  /// One of the layer's own messages from the server.
  static void Handle(uint16_t id, NetReader& in);
  /// Every networked object goes, as when the connection ends.
  static void DestroyAll();
  /// The behaviour's position on its object, as the server numbers components.
  static int IndexOf(const NetworkBehaviour& behaviour);
  static void Forget(NetworkObject& object);
  static std::vector<NetworkObject*>& Registry();

 private:
  static void Spawn(NetReader& in);
  static void Remove(NetworkObject& object);
};

}  // namespace korvo
