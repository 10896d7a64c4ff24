// What each kind of networked object holds and which commands change it, as the room server needs to know
// it: the server keeps every field as its encoded bytes, so it compares, stores and replays them without
// knowing what they mean. The client's TruckSync, ReboqueSync and PlayerSync read the same fields in the
// same order.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "online/wire/RoomMessages.h"

namespace korvo {

/// The shapes a field, list or argument can have.
enum class WireShape : uint8_t {
  Bool,
  Byte,
  U16,
  Long,
  Text,
  SkinData,
  UserProfile,
  TruckLoopState,
  ReboqueLoopState,
  AccessoryList,
  WheelList,
};

/// Reads past one value of that shape, checking it; false (and `in` failed) when it is malformed, or a
/// loop state holds a measure that is not finite or beyond kLargestMeasure.
bool SkipShape(NetReader& in, WireShape shape);

// The call ids, fixed numbers that the server and every client share.
namespace CallIds {
// TruckSync commands.
inline constexpr uint16_t kTruckSendChat = 8953, kTruckSendScene = 59870, kTruckSendCarga = 51872,
                          kTruckSendSirene = 26972, kTruckSendMolaLvl = 46408, kTruckSendProfile = 5321,
                          kTruckSendPrimarySkin = 23869, kTruckSendSecondarySkin = 64104,
                          kTruckSendAcessoryData = 37720, kTruckSendWheelData = 7001,
                          kTruckSendTunning = 15875, kTruckSendLoopState = 61084;
// TruckSync calls to the clients.
inline constexpr uint16_t kTruckOnReceiveChat = 45406, kTruckRpcLoopState = 202;
// ReboqueSync commands and call.
inline constexpr uint16_t kReboqueSendScene = 42454, kReboqueSendCarga = 27430, kReboqueSendMolaLvl = 18352,
                          kReboqueSendAttached = 47455, kReboqueSendTunning = 4290,
                          kReboqueSendPrimarySkin = 41039, kReboqueSendAcessoryData = 45686,
                          kReboqueSendWheelData = 20892, kReboqueSendLoopState = 39052;
inline constexpr uint16_t kReboqueRpcLoopState = 33891;
// PlayerSync commands.
inline constexpr uint16_t kPlayerSendScene = 18172, kPlayerSendVapEnabled = 59380,
                          kPlayerSendVapWashing = 8197;
}  // namespace CallIds

/// What the server does with one command.
struct CommandRule {
  enum class Action : uint8_t {
    SetField,  ///< field `target` = the argument, replicated when it differs
    SetList,   ///< list `target` = the argument's items
    Chat,      ///< a text of 1..200 UTF-16 units, called as `rpc` on everyone else in the room
    Relay,     ///< called as `rpc` on everyone else in the room
  };
  uint16_t id;
  const char* name;
  uint8_t channel;
  WireShape argument;
  Action action;
  int target = -1;
  uint16_t rpc = 0;
  const char* rpcName = nullptr;  ///< the call's name, for the log
};

struct KindLayout {
  Prefab kind;
  std::vector<WireShape> fields;  ///< in index order; bit i of a change mask is field i
  std::vector<WireShape> lists;   ///< in declaration order
  std::vector<CommandRule> commands;
  int userIdField = -1, prefabField = -1;  ///< set by the server at spawn; -1 when the kind has none
};

const KindLayout& LayoutOf(Prefab kind);
/// Null for a number that is no kind.
const KindLayout* FindLayout(int32_t kind);
const CommandRule* FindCommand(const KindLayout& kind, uint16_t id);
/// The rule whose call to the clients has that id, or null.
const CommandRule* FindCall(const KindLayout& kind, uint16_t rpc);

inline constexpr int kLongestChat = 200;  ///< UTF-16 units

}  // namespace korvo
