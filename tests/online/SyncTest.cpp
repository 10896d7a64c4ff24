/*
 * Feeds hand-written bytes to the sync components and checks which fields, lists and events come
 * out. An initial read takes the fields in their fixed order; a later read starts with a bit mask
 * and takes just the fields whose bits are set, lowest bit first. Calls arrive through OnRpc,
 * chosen by call id, and lists through ReadList, chosen by index. The hooks are called directly,
 * so a test decides the order in which data arrives.
 */
#include <gtest/gtest.h>

#include "online/remote/Representation.h"
#include "online/sync/PlayerSync.h"
#include "online/sync/ReboqueSync.h"
#include "online/sync/TruckSync.h"
#include "online/wire/SyncSchema.h"
#include "support/EngineTest.h"

namespace korvo {
namespace {

/// The hooks that the networking layer calls, opened for the tests.
struct OpenTruck : TruckSync {
  using TruckSync::OnRpc;
  using TruckSync::OnStartClient;
  using TruckSync::ReadList;
  using TruckSync::ReadState;
};
// Adds no state or code, just public access, so the tests run the hooks of ReboqueSync itself.
struct OpenTrailer : ReboqueSync {
  using ReboqueSync::OnRpc;
  using ReboqueSync::ReadState;
};
struct OpenWalker : PlayerSync {
  using PlayerSync::ReadState;
};

class SyncTest : public EngineTest {
 protected:
  // Writes the eleven fields in the order in which ReadState takes them. A field's place is also
  // its mask bit: scene is bit 2, tunning 7, carga 9 and the siren 10. Moving a field here without
  // changing the masks below would make them name the wrong one.
  static NetWriter TruckState(uint8_t sirene) {
    NetWriter out;
    out.Text("user-7");
    out.U16(4);
    out.Byte(3);
    UserProfile{"Zé", "avatar-code"}.Write(out);
    SkinData{"cab", {1, 0, 0, 1}, 0.5f}.Write(out);
    SkinData{"", {0, 0, 1, 1}, -1}.Write(out);
    out.Byte(9);
    // The shift binds tighter than the or, so this is 2^40 + 5, which does not fit in 32 bits.
    out.Long(int64_t{1} << 40 | 5);
    out.Byte(2);
    out.Byte(11);
    out.Byte(sirene);
    return out;
  }
  // The flag tells ReadState what to expect at the first byte: the first field when initial is
  // true, the mask when it is false.
  static void Read(OpenTruck& truck, const NetWriter& bytes, bool initial) {
    NetReader in(bytes.Bytes());
    truck.ReadState(in, initial);
  }
};

TEST_F(SyncTest, TruckReadsItsElevenFieldsThenOnlyWhatTheMaskNames) {
  auto& truck = Make<OpenTruck>();
  Read(truck, TruckState(0), true);
  EXPECT_EQ(truck.userID, "user-7");
  EXPECT_EQ(truck.prefab, 4);
  EXPECT_EQ(truck.scene, 3);
  EXPECT_EQ(truck.profile, (UserProfile{"Zé", "avatar-code"}));
  EXPECT_EQ(truck.primarySKIN.skin, "cab");
  EXPECT_EQ(truck.secondarySKIN.metallic, -1);
  EXPECT_EQ(truck.limpador, 9);
  EXPECT_EQ(truck.tunning, int64_t{1} << 40 | 5);
  EXPECT_EQ(truck.mola, 2);
  EXPECT_EQ(truck.carga, 11);

  NetWriter change;
  // The mask is 4 + 512 = 516. The two bytes after it belong to scene and carga, in bit order;
  // mola is not named and must stay 2.
  change.VarUint(1 << 2 | 1 << 9);
  change.Byte(6);
  change.Byte(12);
  Read(truck, change, false);
  EXPECT_EQ(truck.scene, 6);
  EXPECT_EQ(truck.carga, 12);
  EXPECT_EQ(truck.mola, 2);

  // A change cut short keeps everything as it was.
  NetWriter broken;
  // Names scene and tunning but carries a byte for scene alone. The scene value 1 can be read
  // before the data runs out, and still must not replace the 6: a change is taken whole or not at
  // all.
  broken.VarUint(1 << 2 | 1 << 7);
  broken.Byte(1);
  Read(truck, broken, false);
  EXPECT_EQ(truck.scene, 6);
}

TEST_F(SyncTest, SirenHookRunsOnTheInitialStateAndOnChangesOnlyWithALikeness) {
  auto& truck = Make<OpenTruck>();
  Read(truck, TruckState(1), true);  // no likeness yet: nothing to tell
  EXPECT_FALSE(TakeLog("ReceiverSounds nao encontrado."));

  auto& likeness = Make<TruckReceive>();  // without sounds, so the hook's run shows in the log
  truck.receive = likeness;
  // The previous read already brought a siren of 1, so it is the initial flag, not a new value,
  // that makes the hook run here.
  Read(truck, TruckState(1), true);
  EXPECT_TRUE(TakeLog("ReceiverSounds nao encontrado."));
  NetWriter same;
  // Bit 10 names the siren, but the value is the 1 it already has, so the hook stays quiet. The 0
  // sent afterwards is a real change and runs it.
  same.VarUint(1 << 10);
  same.Byte(1);
  Read(truck, same, false);
  EXPECT_FALSE(TakeLog("ReceiverSounds nao encontrado."));
  NetWriter off;
  off.VarUint(1 << 10);
  off.Byte(0);
  Read(truck, off, false);
  EXPECT_TRUE(TakeLog("ReceiverSounds nao encontrado."));
}

TEST_F(SyncTest, TruckTakesChatLoopStatesAndListsAndJoinsAllTruck) {
  auto& truck = Make<OpenTruck>();
  truck.OnStartClient();
  EXPECT_TRUE(TruckSync::AllTruck.contains(&truck));

  std::vector<std::string> heard;
  // The event belongs to the class, not to one truck, so the handler is told which truck the text
  // came from.
  TruckSync::OnReceivedChat.Add(&truck, [&](TruckSync* from, const std::string& text) {
    EXPECT_EQ(from, &truck);
    heard.push_back(text);
  });
  NetWriter chat;
  chat.Text("bom dia");
  NetReader chatIn(chat.Bytes());
  truck.OnRpc(CallIds::kTruckOnReceiveChat, chatIn);
  EXPECT_EQ(heard, std::vector<std::string>{"bom dia"});

  // 257 does not fit in one byte: a light state cut to its low byte would come back as 1. The
  // negative steer checks the sign in the same way.
  TruckLoopState state{.wheelDirty = 0.5f,
                       .wheelPretinho = 0.25f,
                       .wheelSteer = -12,
                       .lightState = 257,
                       .pitchRonco = 1.3f,
                       .volumeRonco = 0.8f,
                       .audioState = 36,
                       .local = 5};
  NetWriter loop;
  state.Write(loop);
  NetReader loopIn(loop.Bytes());
  truck.OnRpc(CallIds::kTruckRpcLoopState, loopIn);
  EXPECT_EQ(truck.wheelSteer, -12);
  EXPECT_EQ(truck.lightState, 257);
  EXPECT_EQ(truck.audioState, 36);
  EXPECT_EQ(truck.audioPithRonco, 1.3f);
  EXPECT_EQ(truck.audioVolumeRonco, 0.8f);
  EXPECT_EQ(truck.local, 5);

  NetWriter wheels, accessories;
  WriteWheels(wheels, {{.axis = 1, .slot0 = 2, .color = {1, 2, 3, 4}}});
  WriteAccessories(accessories, {{3, "flag"}, {4, ""}});
  NetReader wheelsIn(wheels.Bytes()), accessoriesIn(accessories.Bytes());
  // The first argument picks the list: 0 is the wheels, 1 the accessories.
  truck.ReadList(0, wheelsIn);
  truck.ReadList(1, accessoriesIn);
  ASSERT_EQ(truck.wheelData.size(), 1u);
  EXPECT_EQ(truck.wheelData[0].slot0, 2);
  ASSERT_EQ(truck.accessoryData.size(), 2u);
  EXPECT_EQ(truck.accessoryData[0].skin, "flag");

  // A frame runs before the check, so the truck is not required to leave AllTruck within the
  // Destroy call itself.
  truck.Owner().Destroy();
  Frames();
  EXPECT_FALSE(TruckSync::AllTruck.contains(&truck));
}

TEST_F(SyncTest, TrailerAndWalkerReadTheirFieldsInOrder) {
  auto& trailer = Make<OpenTrailer>();
  NetWriter state;
  state.Text("user-7");
  state.U16(8);
  state.Byte(4);
  SkinData{"body", {1, 1, 1, 1}, 0}.Write(state);
  state.Bool(true);
  state.Long(6);
  state.Byte(3);
  state.Byte(15);
  NetReader in(state.Bytes());
  trailer.ReadState(in, true);
  EXPECT_EQ(trailer.prefab, 8);
  EXPECT_TRUE(trailer.pezinho);
  EXPECT_EQ(trailer.tunning, 6);
  EXPECT_EQ(trailer.carga, 15);
  NetWriter unhitched;
  // Bit numbers belong to one kind. In the trailer bit 4 is pezinho; in the truck the same bit is
  // primarySKIN.
  unhitched.VarUint(1 << 4);
  unhitched.Bool(false);
  NetReader change(unhitched.Bytes());
  trailer.ReadState(change, false);
  EXPECT_FALSE(trailer.pezinho);

  NetWriter loop;
  ReboqueLoopState{0.1f, 0.2f, 64}.Write(loop);
  NetReader loopIn(loop.Bytes());
  trailer.OnRpc(CallIds::kReboqueRpcLoopState, loopIn);
  EXPECT_EQ(trailer.lightState, 64);

  auto& walker = Make<OpenWalker>();
  // Before anything has been read, the walker counts as put away.
  EXPECT_EQ(walker.scene, PlayerSync::kPutAway);
  NetWriter walk;
  walk.Byte(4);
  // The two flags differ, so reading them in swapped order would fail.
  walk.Bool(true);
  walk.Bool(false);
  NetReader walkIn(walk.Bytes());
  walker.ReadState(walkIn, true);
  EXPECT_EQ(walker.scene, 4);
  EXPECT_TRUE(walker.vapenabled);
  EXPECT_FALSE(walker.vapwashing);
}

TEST_F(SyncTest, EachTwinNamesItsOwnCommandsForTheLog) {
  auto& truck = Make<OpenTruck>();
  auto& trailer = Make<OpenTrailer>();
  auto& walker = Make<OpenWalker>();
  struct Case {
    const NetworkBehaviour& twin;
    uint16_t id;
    const char* name;
  };
  // The three kinds share some names but never their numbers.
  for (const Case& c :
       {Case{truck, CallIds::kTruckSendChat, "SendChat"}, Case{truck, CallIds::kReboqueSendAttached, nullptr},
        Case{trailer, CallIds::kReboqueSendAttached, "SendAttached"},
        Case{trailer, CallIds::kTruckSendScene, nullptr},
        Case{walker, CallIds::kPlayerSendVapWashing, "SendVapWashing"},
        Case{walker, CallIds::kTruckRpcLoopState, nullptr}}) {
    const char* name = c.twin.CommandName(c.id);
    // Null becomes an empty string first, because a std::string cannot be built from a null
    // pointer. Strings are compared, since comparing the pointers would compare addresses.
    EXPECT_EQ(name ? std::string(name) : "", c.name ? std::string(c.name) : "") << c.id;
  }
}

}  // namespace
}  // namespace korvo
