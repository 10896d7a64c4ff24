// What the networking layer itself says around the game's messages, shared by the client and the room
// server. Every datagram is a batch: one or more messages, each a u16 id, a var-uint length and that many
// bytes. A game message's bytes are its fields as the game writes them.
//
// Channels: 0 is reliable and ordered, 1 unreliable and sequenced, 2 unreliable for voice.
// The connection carries kProtocolVersion in its connect request; another version is refused.
#pragma once

#include <cstdint>
#include <limits>

#include "platform/net/wire/Wire.h"

namespace korvo::NetProtocol {

inline constexpr uint32_t kProtocolVersion = 1;
inline constexpr int kChannels = 3;
inline constexpr int kReliable = 0, kUnreliable = 1, kVoice = 2;
/// A peer silent for this long is gone. It must outlast the longest blocking scene load.
inline constexpr uint32_t kTimeoutMs = 30000;

// The layer's own messages. Their names are distinct from every game message's.
//
// Server to client:
//  Spawn:   var-uint netId, int kind, bool owned, var-uint component count, then for each component
//           its initial state as var-uint length + bytes, then its lists as var-uint count and for each
//           list var-uint length + the list's bytes (list encoding), then a pose body once the owner has
//           sent one (nothing before: the object stays where its template puts it).
//  Destroy: var-uint netId.
//  State:   var-uint netId, byte component, then the change: var-uint mask and the changed fields.
//  List:    var-uint netId, byte component, byte list, then the whole list in the list encoding.
//  Rpc:     var-uint netId, byte component, u16 call id, then the arguments.
//  Pose:    var-uint netId, then the pose body below (channel 1).
// Client to server:
//  Ready:   nothing. The client's world can take objects now; until then none are sent to it.
//  Command: var-uint netId, byte component, u16 call id, then the arguments.
//  Pose:    var-uint netId, then the pose body (channel 1); only for an object the sender owns.
//
// Pose body: float senderTime (s), byte flags (bit 0: a jump, place without gliding; bits 1-7: how many
// jumps the sender has made, modulo 128, so that the poses after a lost jump still tell of it), three
// floats of position, four of rotation (x, y, z, w), byte child count, then for each child three floats of
// local position and four of local rotation.
inline constexpr uint16_t kSpawn = NameHash16("Korvo.Net.Spawn");
inline constexpr uint16_t kDestroy = NameHash16("Korvo.Net.Destroy");
inline constexpr uint16_t kState = NameHash16("Korvo.Net.State");
inline constexpr uint16_t kList = NameHash16("Korvo.Net.List");
inline constexpr uint16_t kRpc = NameHash16("Korvo.Net.Rpc");
inline constexpr uint16_t kPose = NameHash16("Korvo.Net.Pose");
inline constexpr uint16_t kReady = NameHash16("Korvo.Net.Ready");
inline constexpr uint16_t kCommand = NameHash16("Korvo.Net.Command");

inline constexpr uint8_t kPoseJump = 1;
inline constexpr int kPoseLegShift = 1;  ///< where the count of jumps starts in the flags
inline constexpr int kLargestPoseChildren = 4;

/// Reads past a pose body, checking it; false (and `in` failed) when a time is not finite, a position or
/// rotation is not finite or lies beyond kLargestMeasure, or there are more than kLargestPoseChildren.
inline bool SkipPoseBody(NetReader& in) {
  in.Float(std::numeric_limits<float>::max());  // the sender's clock: finite, however long it has run
  in.Byte();
  for (int i = 0; i < 7; ++i) in.Float(kLargestMeasure);
  uint8_t children = in.Byte();
  if (children > kLargestPoseChildren) in.Fail();
  for (int i = 0; i < 7 * children && !in.Failed(); ++i) in.Float(kLargestMeasure);
  return !in.Failed();
}

}  // namespace korvo::NetProtocol
