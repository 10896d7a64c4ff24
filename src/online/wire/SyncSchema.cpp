/*
 * Describes each networked kind as a table and checks encoded values against shapes without
 * building objects from them. SkipShape moves a reader past one value; for a list it goes through
 * SkipList, which calls SkipShape again for each item. A failure is kept in the reader, so the
 * checks can run on and ask for it at the end. LayoutOf owns the three tables, and the Find
 * functions search them and give null for what they do not know. Commands name their field or list
 * by position, so inserting a field shifts the targets after it.
 */
#include "online/wire/SyncSchema.h"

namespace korvo {
namespace {

using S = WireShape;
using A = CommandRule::Action;

/// Checks that a text is well-formed UTF-8: the game shows every text that it is sent.
bool SkipText(NetReader& in) {
  // The count is one more than the bytes that follow: 6 announces five bytes, 1 an empty text. 0
  // has nothing behind it and passes, but a failed read must not pass with it.
  uint16_t count = in.U16();
  if (in.Failed() || count == 0) return !in.Failed();
  std::span<const uint8_t> raw = in.Raw(count - 1);
  // The smallest code that needs each length, indexed by length. It catches overlong forms: C0 80
  // decodes to 0 in two bytes, below 0x80, and fails.
  static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  for (size_t i = 0; i < raw.size() && !in.Failed();) {
    uint8_t lead = raw[i];
    size_t length = lead < 0x80         ? 1
                    : (lead >> 5) == 6  ? 2
                    : (lead >> 4) == 14 ? 3
                    : (lead >> 3) == 30 ? 4
                                        : 0;
    // Length 0 means a lead byte that starts nothing, such as a stray continuation byte. Leaving
    // at once matters, because adding 0 to i would loop forever, and a sequence cut short would be
    // read past the end.
    if (length == 0 || i + length > raw.size()) {
      in.Fail();
      break;
    }
    // The shift leaves just the lead's payload bits, 0x0F for three bytes. E2 82 AC starts as 2,
    // becomes 130, then 8364, which is U+20AC.
    uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
      if ((raw[i + k] & 0xC0) != 0x80) in.Fail();
      code = code << 6 | (raw[i + k] & 0x3F);
    }
    // Besides overlong forms, this refuses codes beyond Unicode's last and the surrogate halves,
    // which UTF-8 may not encode.
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) in.Fail();
    i += length;
  }
  return !in.Failed();
}

/// Levels, angles and pitches: every client shows them, so one that is not finite or is absurd fails.
void Measures(NetReader& in, int count) {
  for (int i = 0; i < count; ++i) in.Float(kLargestMeasure);
}

bool SkipList(NetReader& in, WireShape item, size_t smallestItem) {
  int64_t count = in.ListCount(smallestItem);
  for (int64_t i = 0; i < count && !in.Failed(); ++i) SkipShape(in, item);
  return !in.Failed();
}

// Sentinels for the items of the two lists, which are not shapes of their own.
constexpr WireShape kAccessoryItem = static_cast<WireShape>(100), kWheelItem = static_cast<WireShape>(101);

// Targets count from 0 along the fields: carga is 9, sirene 10. Each SetField argument has the
// shape of its target, since the encoded bytes are what is stored. No command targets userID or
// prefab, which the server sets, nor limpador. The loop state has no field: it is only passed on,
// on channel 1.
KindLayout MakeTruck() {
  using namespace CallIds;
  return {
      .kind = Prefab::Truck,
      // userID, prefab, scene, profile, primarySKIN, secondarySKIN, limpador, tunning, mola, carga, sirene
      .fields = {S::Text, S::U16, S::Byte, S::UserProfile, S::SkinData, S::SkinData, S::Byte, S::Long,
                 S::Byte, S::Byte, S::Byte},
      .lists = {S::WheelList, S::AccessoryList},
      .commands =
          {
              {kTruckSendChat, "SendChat", 0, S::Text, A::Chat, -1, kTruckOnReceiveChat, "OnReceiveChat"},
              {kTruckSendScene, "SendScene", 0, S::Byte, A::SetField, 2},
              {kTruckSendCarga, "SendCarga", 0, S::Byte, A::SetField, 9},
              {kTruckSendSirene, "SendSirene", 0, S::Byte, A::SetField, 10},
              {kTruckSendMolaLvl, "SendMolaLvl", 0, S::Byte, A::SetField, 8},
              {kTruckSendProfile, "SendProfile", 0, S::UserProfile, A::SetField, 3},
              {kTruckSendPrimarySkin, "SendPrimarySkin", 0, S::SkinData, A::SetField, 4},
              {kTruckSendSecondarySkin, "SendSecondarySkin", 0, S::SkinData, A::SetField, 5},
              {kTruckSendAcessoryData, "SendAcessoryData", 0, S::AccessoryList, A::SetList, 1},
              {kTruckSendWheelData, "SendWheelData", 0, S::WheelList, A::SetList, 0},
              {kTruckSendTunning, "SendTunning", 0, S::Long, A::SetField, 7},
              {kTruckSendLoopState, "SendLoopState", 1, S::TruckLoopState, A::Relay, -1, kTruckRpcLoopState,
               "RpcLoopState"},
          },
      .userIdField = 0,
      .prefabField = 1,
  };
}

// The same names sit at other positions than in the truck: carga is 7 here and mola 6, so targets
// cannot be copied across. SendAttached sets pezinho, field 4.
KindLayout MakeReboque() {
  using namespace CallIds;
  return {
      .kind = Prefab::Reboque,
      // userID, prefab, scene, primarySKIN, pezinho, tunning, mola, carga
      .fields = {S::Text, S::U16, S::Byte, S::SkinData, S::Bool, S::Long, S::Byte, S::Byte},
      .lists = {S::WheelList, S::AccessoryList},
      .commands =
          {
              {kReboqueSendScene, "SendScene", 0, S::Byte, A::SetField, 2},
              {kReboqueSendCarga, "SendCarga", 0, S::Byte, A::SetField, 7},
              {kReboqueSendMolaLvl, "SendMolaLvl", 0, S::Byte, A::SetField, 6},
              {kReboqueSendAttached, "SendAttached", 0, S::Bool, A::SetField, 4},
              {kReboqueSendTunning, "SendTunning", 0, S::Long, A::SetField, 5},
              {kReboqueSendPrimarySkin, "SendPrimarySkin", 0, S::SkinData, A::SetField, 3},
              {kReboqueSendAcessoryData, "SendAcessoryData", 0, S::AccessoryList, A::SetList, 1},
              {kReboqueSendWheelData, "SendWheelData", 0, S::WheelList, A::SetList, 0},
              {kReboqueSendLoopState, "SendLoopState", 1, S::ReboqueLoopState, A::Relay, -1,
               kReboqueRpcLoopState, "RpcLoopState"},
          },
      .userIdField = 0,
      .prefabField = 1,
  };
}

// With no user id or prefab among its fields, this kind keeps both positions at -1; test for that
// before using them as an index.
KindLayout MakePlayer() {
  using namespace CallIds;
  return {
      .kind = Prefab::Player,
      // scene, vapenabled, vapwashing
      .fields = {S::Byte, S::Bool, S::Bool},
      .lists = {},
      .commands =
          {
              {kPlayerSendScene, "SendScene", 0, S::Byte, A::SetField, 0},
              {kPlayerSendVapEnabled, "SendVapEnabled", 0, S::Bool, A::SetField, 1},
              {kPlayerSendVapWashing, "SendVapWashing", 0, S::Bool, A::SetField, 2},
          },
  };
}

}  // namespace

bool SkipShape(NetReader& in, WireShape shape) {
  switch (shape) {
    case S::Bool:
      in.Bool();
      break;
    case S::Byte:
      in.Byte();
      break;
    case S::U16:
      in.U16();
      break;
    case S::Long:
      in.Long();
      break;
    case S::Text:
      return SkipText(in);
    case S::SkinData:
      // The result can be ignored, because the failure stays in the reader and the return at the
      // end reports it.
      SkipText(in);
      in.Raw(5 * 4);
      break;
    case S::UserProfile:
      SkipText(in);
      SkipText(in);
      break;
    case S::TruckLoopState:  // dirt, shine, steering, lights, engine pitch and volume, sounds, area
      Measures(in, 3);
      in.Long();
      Measures(in, 2);
      in.Long();
      in.Byte();
      break;
    case S::ReboqueLoopState:  // dirt, shine, lights
      Measures(in, 2);
      in.Long();
      break;
    case S::AccessoryList:
      // The smallest item sizes, 3 and 8, must agree with those that RoomMessages.cpp uses for the
      // same lists.
      return SkipList(in, kAccessoryItem, 3);
    case S::WheelList:
      return SkipList(in, kWheelItem, 8);
    // The two list items are no enumerators, so they are told apart here. Any other number fails
    // instead of passing with nothing read.
    default:
      if (shape == kAccessoryItem) {
        in.Byte();
        return SkipText(in);
      }
      if (shape == kWheelItem) {
        in.Raw(8);
        break;
      }
      in.Fail();
  }
  return !in.Failed();
}

const KindLayout& LayoutOf(Prefab kind) {
  // Built on the first call and kept until the program ends, so the references and pointers handed
  // out from here stay valid.
  static const KindLayout truck = MakeTruck(), reboque = MakeReboque(), player = MakePlayer();
  switch (kind) {
    case Prefab::Reboque:
      return reboque;
    case Prefab::Player:
      return player;
    default:
      return truck;
  }
}

const KindLayout* FindLayout(int32_t kind) {
  // Tests the raw number before the cast, since LayoutOf would answer 3 with the truck. A new kind
  // needs this bound raised and a case in LayoutOf.
  if (kind < 0 || kind > 2) return nullptr;
  return &LayoutOf(static_cast<Prefab>(kind));
}

const CommandRule* FindCommand(const KindLayout& kind, uint16_t id) {
  for (const CommandRule& command : kind.commands)
    if (command.id == id) return &command;
  return nullptr;
}

const CommandRule* FindCall(const KindLayout& kind, uint16_t rpc) {
  // Rules without a call leave rpc at 0, so without the test of rpcName an id of 0 would find one
  // of them.
  for (const CommandRule& command : kind.commands)
    if (command.rpcName && command.rpc == rpc) return &command;
  return nullptr;
}

}  // namespace korvo
