/*
 * Pins the byte layout of room messages and sync records, then checks the schema tables that
 * describe them. Records are written to a NetWriter and compared with literal bytes, or read back
 * in the same order from a NetReader. The schema tests count fields and commands, hold the ids
 * apart, and run SkipShape over raw bytes, where a value must be both accepted and used up.
 */
#include "online/wire/RoomMessages.h"

#include <gtest/gtest.h>

#include <set>

#include "online/wire/SyncSchema.h"
#include "platform/net/wire/Protocol.h"
#include "platform/net/wire/VoiceProtocol.h"

namespace korvo {
namespace {

using Bytes = std::vector<uint8_t>;

// The id goes in front of the body, so the first two bytes of each array compared with this result
// are the message's kId.
template <class M>
Bytes Framed(const M& message) {
  NetWriter out;
  out.U16(M::kId);
  message.Write(out);
  return out.Take();
}

// Text starts with its byte count plus one, in two bytes with the low one first: "a" gives 0x02
// 0x00 0x61. The 4 after it goes out doubled as 0x08, while the later 8 is written as it is.
TEST(RoomMessages, MatchTheKnownBytes) {
  EXPECT_EQ(Framed(SpawnMessage{Prefab::Truck, 7}), (Bytes{0x16, 0x02, 0x00, 0x07}));
  EXPECT_EQ(Framed(SpawnMessage{Prefab::Reboque, 3}), (Bytes{0x16, 0x02, 0x02, 0x03}));
  EXPECT_EQ(Framed(SpawnMessage{Prefab::Player, 0}), (Bytes{0x16, 0x02, 0x04, 0x00}));
  CreateRoomMessage create{"a", 4, 0, 8, false, true};
  EXPECT_EQ(Framed(create), (Bytes{0x7C, 0x1F, 0x02, 0x00, 0x61, 0x08, 0x00, 0x08, 0x00, 0x01}));
  EXPECT_EQ(Framed(RoomCodeMessage{"K7"}), (Bytes{0x94, 0x33, 0x03, 0x00, 'K', '7'}));
}

TEST(RoomMessages, RoomSizesTravelZigZagged) {
  for (auto [players, byte] : {std::pair{4, 8}, {6, 12}, {8, 16}, {12, 24}}) {
    NetWriter out;
    CreateRoomMessage{"d", players}.Write(out);
    // No id is written here, so two length bytes and the letter come first and the size sits at
    // index 3. Zigzag coding doubles numbers from zero up: 12 arrives as 24.
    EXPECT_EQ(out.Bytes()[3], byte);
  }
}

TEST(RoomMessages, RecordsReadBackWhatWasWritten) {
  NetWriter out;
  SkinData skin{"AbC9", {0.1f, 0.2f, 0.3f, 1}, 0.5f};
  UserProfile profile{"Zé", "av1"};
  // 1 << 40 needs more than 32 bits and -3 needs its sign, so losing either on the way shows up in
  // the comparison.
  TruckLoopState truck{0.1f, 0.2f, -12.5f, 1ll << 40, 1.1f, 0.8f, -3, 4};
  ReboqueLoopState trailer{0.3f, 0.4f, 77};
  std::vector<WheelData> wheels{{0, 1, 2, 3, {10, 20, 30, 255}}, {1, 4, 5, 6, {}}};
  std::vector<AccessoryData> accessories{{3, "x"}, {9, ""}};
  skin.Write(out);
  profile.Write(out);
  truck.Write(out);
  trailer.Write(out);
  WriteWheels(out, wheels);
  WriteAccessories(out, accessories);

  NetReader in(out.Bytes());
  EXPECT_EQ(SkinData::Read(in), skin);
  EXPECT_EQ(UserProfile::Read(in), profile);
  EXPECT_EQ(TruckLoopState::Read(in), truck);
  EXPECT_EQ(ReboqueLoopState::Read(in), trailer);
  EXPECT_EQ(ReadWheels(in), wheels);
  EXPECT_EQ(ReadAccessories(in), accessories);
  // Catches a last reader that stops early: its values could compare equal while bytes are still
  // waiting.
  EXPECT_TRUE(in.Done());
}

TEST(RoomMessages, LoopStatesHaveTheirSizes) {
  NetWriter truck, trailer;
  TruckLoopState{.lightState = 5, .audioState = 7}.Write(truck);
  ReboqueLoopState{.lightState = 5}.Write(trailer);
  // Five floats of four bytes make 20, and the three small integers take one byte each. The
  // trailer has two floats and one integer, hence 9.
  EXPECT_EQ(truck.Size(), 23u);
  EXPECT_EQ(trailer.Size(), 9u);
}

TEST(RoomMessages, AHugeCountIsRefusedBeforeAllocating) {
  NetWriter out;
  out.VarUint(kLargestList);  // 16 million wheels announced, none sent
  NetReader in(out.Bytes());
  EXPECT_TRUE(ReadWheels(in).empty());
  EXPECT_TRUE(in.Failed());
}

TEST(SyncSchema, HasEveryKindsFieldsAndCommands) {
  EXPECT_EQ(LayoutOf(Prefab::Truck).fields.size(), 11u);
  EXPECT_EQ(LayoutOf(Prefab::Reboque).fields.size(), 8u);
  EXPECT_EQ(LayoutOf(Prefab::Player).fields.size(), 3u);
  EXPECT_EQ(LayoutOf(Prefab::Truck).commands.size() + LayoutOf(Prefab::Reboque).commands.size() +
                LayoutOf(Prefab::Player).commands.size(),
            24u);
  EXPECT_EQ(FindLayout(3), nullptr);
  EXPECT_EQ(FindLayout(-1), nullptr);

  // The 27 call ids are distinct, and none of the layer's or the room's ids is taken twice.
  std::set<uint16_t> calls;
  for (Prefab kind : {Prefab::Truck, Prefab::Reboque, Prefab::Player})
    for (const CommandRule& command : LayoutOf(kind).commands) {
      calls.insert(command.id);
      // Zero means that the command has no rpc. Equal numbers collapse in the set, so two ids that
      // clash lower the count.
      if (command.rpc) calls.insert(command.rpc);
      if (command.action == CommandRule::Action::SetField) {
        // target is an index into the fields of the same kind, so it must stay below their number.
        EXPECT_LT(command.target, static_cast<int>(LayoutOf(kind).fields.size()));
      }
    }
  EXPECT_EQ(calls.size(), 27u);
  std::set<uint16_t> messages{
      CreateRoomMessage::kId,      JoinRoomMessage::kId,  KickRoomMessage::kId,  SpawnMessage::kId,
      DespawnMessage::kId,         RoomCodeMessage::kId,  OwnerRoomMessage::kId, KickedMessage::kId,
      NetProtocol::kSpawn,         NetProtocol::kDestroy, NetProtocol::kState,   NetProtocol::kList,
      NetProtocol::kRpc,           NetProtocol::kPose,    NetProtocol::kReady,   NetProtocol::kCommand,
      VoiceProtocol::kJoin,        VoiceProtocol::kLeave, VoiceProtocol::kFrame, VoiceProtocol::kJoined,
      VoiceProtocol::kJoinRefused, VoiceProtocol::kLeft,  VoiceProtocol::kAdded, VoiceProtocol::kRemoved};
  EXPECT_EQ(messages.size(), 24u);

  const CommandRule* loop = FindCommand(LayoutOf(Prefab::Truck), CallIds::kTruckSendLoopState);
  ASSERT_NE(loop, nullptr);
  EXPECT_EQ(loop->channel, 1);
  EXPECT_EQ(loop->rpc, 202);
  EXPECT_EQ(FindCommand(LayoutOf(Prefab::Reboque), CallIds::kReboqueSendLoopState)->rpc, 33891);
}

TEST(SyncSchema, SkipShapeChecksWhatItSkips) {
  auto skips = [](WireShape shape, const Bytes& bytes) {
    NetReader in(bytes);
    return SkipShape(in, shape) && in.Done();
  };
  // The 4 announces three bytes: the letter and a two-byte character.
  EXPECT_TRUE(skips(WireShape::Text, {4, 0, 'a', 0xC3, 0xA9}));
  EXPECT_FALSE(skips(WireShape::Text, {3, 0, 0xC3, 0x28}));        // a broken sequence
  EXPECT_FALSE(skips(WireShape::Text, {3, 0, 0xC0, 0x80}));        // an overlong zero
  EXPECT_FALSE(skips(WireShape::Text, {4, 0, 0xED, 0xA0, 0x80}));  // a lone surrogate
  EXPECT_FALSE(skips(WireShape::Bool, {2}));
  // Lists also announce one more than they hold. Here 2 means one wheel of eight one-byte values;
  // the 3 below means two wheels, with bytes for one.
  EXPECT_TRUE(skips(WireShape::WheelList, {2, 0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_FALSE(skips(WireShape::WheelList, {3, 0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(skips(WireShape::AccessoryList, {2, 5, 1, 0}));
  // The 9 announces eight bytes of text, but one follows.
  EXPECT_FALSE(skips(WireShape::AccessoryList, {2, 5, 9, 0}));

  NetWriter loop;
  TruckLoopState{}.Write(loop);
  EXPECT_TRUE(skips(WireShape::TruckLoopState, loop.Bytes()));
  Bytes cut = loop.Bytes();
  cut.pop_back();
  EXPECT_FALSE(skips(WireShape::TruckLoopState, cut));
}

}  // namespace
}  // namespace korvo
