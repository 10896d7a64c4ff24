/*
 * Runs the room server and its HTTP directory against scripted clients and checks what each client
 * receives. Tests on the RoomServerTest fixture, and a few that start a server of their own, go
 * through real sockets. Tests on LocalRooms put datagrams straight into a RoomServer and call Poll
 * themselves, so timeouts and limits can be stepped through in order. In both styles a peer
 * creates or joins a room, says it is ready, and only then is sent spawned objects, whose net ids
 * and user ids the later steps of a test use.
 */
#include "server/Server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <fmt/core.h>

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <thread>

#include "online/wire/SyncSchema.h"
#include "platform/net/wire/VoiceProtocol.h"
#include "support/LocalServer.h"
#include "support/RoomClient.h"
#include "support/TempFolder.h"

namespace korvo {
namespace {

using Bytes = std::vector<uint8_t>;

// Each test gets a fresh server and an empty pictures folder. The folder is declared before the
// server because the constructor needs its path first, and because members are destroyed in
// reverse order, so the server is gone before its folder is.
class RoomServerTest : public testing::Test {
 protected:
  RoomServerTest() {
    ServerOptions options;
    options.imagesFolder = images.Path();
    // Short enough that the silent client in RefusesByDisconnecting is closed within its wait of
    // 3. It holds for the other tests too: a client made here has to create or join a room
    // promptly.
    options.rooms.unadmittedTimeout = 1;
    server = StartLocalServer(options);
    // An EXPECT, since a fatal ASSERT returns from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(server);
  }

  // Held by pointer so that a test can end a connection midway with reset().
  std::unique_ptr<RoomClient> Client() { return std::make_unique<RoomClient>(server->RoomPort()); }
  httplib::Result Get(const std::string& path) {
    httplib::Client http("127.0.0.1", server->DirectoryPort());
    return http.Get(path);
  }

  /// A spawned object as one client sees it.
  SpawnedObject Spawned(RoomClient& client) {
    // When no spawn arrives the failure is recorded and a default object is returned, so the
    // caller carries on with empty fields instead of reading a message that is not there.
    auto message = client.Take(NetProtocol::kSpawn);
    EXPECT_TRUE(message);
    return message ? SpawnedObject::Read(*message) : SpawnedObject{};
  }

  TempFolder images;
  std::unique_ptr<Server> server;
};

/// A State message's object, mask and changed bytes.
struct Change {
  uint32_t netId;
  uint64_t mask;
  Bytes fields;
};
// Reads the net id, steps over one byte, then reads the mask and keeps the rest unparsed. Bit i of
// the mask stands for field i of the kind's layout, and the changed values follow, so one changed
// byte field leaves exactly one byte in fields.
Change ChangeOf(const RoomClient::Message& message) {
  NetReader in = message.Reader();
  Change c;
  c.netId = static_cast<uint32_t>(in.VarUint());
  in.Byte();
  c.mask = in.VarUint();
  auto rest = in.Raw(in.Remaining());
  c.fields.assign(rest.begin(), rest.end());
  return c;
}

// Builds the argument of a command that carries a single byte, such as the scene or the carga.
NetWriter ByteArgument(uint8_t value) {
  NetWriter out;
  out.Byte(value);
  return out;
}

TEST(ServerPorts, TheDirectoryHandsOutThePublicAddressAndPortWhereGiven) {
  // As behind a forwarded port or a relay: the rooms listen on one port, and clients are sent to another.
  TempFolder images;
  // With both listening ports 0 the system picks free ones, so tests can run side by side. The
  // client therefore connects to RoomPort(), while the directory must name 6104, on which nothing
  // here listens.
  Server server({.publicAddress = "127.0.0.2",
                 .directoryPort = 0,
                 .roomPort = 0,
                 .publicPort = 6104,
                 .imagesFolder = images.Path()});
  ASSERT_TRUE(server.Start());
  server.RunInBackground();
  RoomClient owner(server.RoomPort());
  ASSERT_TRUE(owner.CreateRoom());
  httplib::Client http("127.0.0.1", server.DirectoryPort());
  EXPECT_EQ(nlohmann::json::parse(http.Get("/room/create/99")->body),
            nlohmann::json::parse(R"(["127.0.0.2",6104])"));
  nlohmann::json list = nlohmann::json::parse(http.Get("/room/list/99")->body);
  // An ASSERT, because the lines below index into the first row.
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0][1], "127.0.0.2");
  EXPECT_EQ(list[0][2], 6104);
  server.Stop();
}

TEST_F(RoomServerTest, DirectoryListsCreatesAndFindsRooms) {
  auto created = Get("/room/create/99");
  ASSERT_TRUE(created);
  EXPECT_EQ(nlohmann::json::parse(created->body),
            nlohmann::json::parse(fmt::format(R"(["127.0.0.1",{}])", server->RoomPort())));
  // Asking the directory to create only hands out the address to connect to. The room itself is
  // made by the CreateRoom message over that connection, so the list is still empty here.
  EXPECT_EQ(Get("/room/list/99")->body, "[]");

  auto owner = Client();
  ASSERT_TRUE(owner->CreateRoom(8));
  auto hidden = Client();
  ASSERT_TRUE(hidden->CreateRoom(4, false, "device-h"));
  ASSERT_EQ(owner->code.size(), 5u);
  EXPECT_NE(owner->code, hidden->code);

  nlohmann::json list = nlohmann::json::parse(Get("/room/list/99")->body);
  ASSERT_EQ(list.size(), 1u);  // the private room is found only by its code
  const nlohmann::json& row = list[0];
  EXPECT_EQ(row[0], owner->code);
  EXPECT_EQ(row[1], "127.0.0.1");
  EXPECT_EQ(row[2], server->RoomPort());
  // The players now in the room. It becomes 2 at the end of the test, once a second client has
  // joined, while the 8 below repeats the size asked for in CreateRoom(8).
  EXPECT_EQ(row[3], 1);
  EXPECT_EQ(row[4], 8);
  EXPECT_EQ(row[5], 0);
  EXPECT_TRUE(row[6].is_number_integer());
  // The row counts in ten-millionths of a second from a start far before the Unix epoch; taking
  // off the epoch's count and dividing gives Unix seconds. For example 638355968000000000 becomes
  // 17000000000000000, then 1700000000. The check below leaves 5 seconds for a slow run.
  int64_t seconds = (row[6].get<int64_t>() - 621355968000000000) / 10000000;
  EXPECT_NEAR(static_cast<double>(seconds), static_cast<double>(time(nullptr)), 5);
  EXPECT_EQ(row[7], 8);
  EXPECT_EQ(row[8], false);

  nlohmann::json found = nlohmann::json::parse(Get("/room/bycode/99/" + hidden->code)->body);
  EXPECT_EQ(found[0], hidden->code);
  EXPECT_EQ(found.size(), 6u);
  EXPECT_TRUE(found[5].is_boolean());

  // Codes match exactly; null is four bytes; another build sees nothing.
  std::string lower = hidden->code;
  for (char& c : lower) c = static_cast<char>(std::tolower(c));
  // A code without capital letters equals its lower-case form and would rightly be found, so the
  // check is skipped for it.
  if (lower != hidden->code) {
    EXPECT_EQ(Get("/room/bycode/99/" + lower)->body, "null");
  }
  // %20 decodes to a space before the code, which shows that the directory does not trim what it
  // is given.
  EXPECT_EQ(Get("/room/bycode/99/%20" + hidden->code)->body, "null");
  EXPECT_EQ(Get("/room/bycode/99/")->body, "null");
  EXPECT_EQ(Get("/room/list/98")->body, "[]");
  EXPECT_EQ(Get("/room/create/98")->body, "null");
  EXPECT_EQ(Get("/room/bycode/98/" + hidden->code)->body, "null");

  auto joiner = Client();
  ASSERT_TRUE(joiner->JoinRoom(owner->code, "device-b"));
  EXPECT_EQ(joiner->code, owner->code);
  EXPECT_EQ(joiner->owner, owner->owner);
  EXPECT_EQ(nlohmann::json::parse(Get("/room/list/99")->body)[0][3], 2);
}

TEST_F(RoomServerTest, ServesPicturesOnlyFromItsFolder) {
  std::ofstream(images.Path() + "/av1.png") << "png!";
  std::filesystem::create_directories(images.Path() + "/skins");
  std::ofstream(images.Path() + "/skins/k.jpg") << "jpg!";
  TempFolder outside;
  std::ofstream(outside.Path() + "/secret.png") << "no";
  // The link's own name lies inside the folder and only its target lies outside, so a check on the
  // text of the path alone would let it through.
  std::filesystem::create_symlink(outside.Path() + "/secret.png", images.Path() + "/link.png");

  auto picture = Get("/images/av1.png");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->status, 200);
  EXPECT_EQ(picture->body, "png!");
  EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
  EXPECT_EQ(Get("/images/skins/k.jpg")->body, "jpg!");
  // Plain and percent-encoded climbs out of the folder, a link that leads outside, a missing file
  // and a folder all get the same 404, so the answer does not tell them apart.
  for (const char* path : {"/images/../x", "/images/%2e%2e/%2e%2e/etc/passwd", "/images/skins/..%2f..%2fx",
                           "/images/link.png", "/images/missing.png", "/images/skins"})
    EXPECT_EQ(Get(path)->status, 404) << path;
  // Asked directly, without HTTP, so nothing on the way can tidy the dots out of the path first.
  // Where the two temporary folders are siblings this names a file that exists, so the empty
  // answer comes from the path and not from a missing file.
  EXPECT_EQ(PictureFile(images.Path(),
                        "../" + std::filesystem::path(outside.Path()).filename().string() + "/secret.png"),
            "");
}

TEST_F(RoomServerTest, TakesARequestThatLeavesWithTheHandshakesLastStep) {
  // Were it thrown away, the request would come in only with the transport's resend, half a second later.
  for (int i = 0; i < 3; ++i) {
    // The callback sends the request from within the connection step, so that it can travel
    // together with the client's last handshake packet. Sending after the constructor returned
    // would miss the case under test.
    RoomClient client(server->RoomPort(), NetProtocol::kProtocolVersion, [i](RoomClient& connected) {
      connected.Send(CreateRoomMessage{fmt::format("device-{}", i), 4, 0, 8, false, true});
    });
    ASSERT_TRUE(client.Connected());
    // The wait of 0.4 has to stay under the half second of a resend; with a longer one a request
    // that was dropped and sent again would pass as well.
    EXPECT_TRUE(client.Take(RoomCodeMessage::kId, 0.4)) << "try " << i;
  }
}

TEST_F(RoomServerTest, RefusesByDisconnecting) {
  // Another protocol, invalid settings, an unknown code, a full room, and silence all end the connection.
  RoomClient old(server->RoomPort(), NetProtocol::kProtocolVersion + 1);
  // The refusal may come before the client ever counts as connected or just after it, and either
  // is right.
  EXPECT_TRUE(old.WaitForClose() || !old.Connected());

  auto invalid = Client();
  invalid->Send(CreateRoomMessage{"device-x", 5});
  EXPECT_TRUE(invalid->WaitForClose());

  auto unknown = Client();
  unknown->Send(JoinRoomMessage{"device-y", "?????"});
  EXPECT_TRUE(unknown->WaitForClose());

  auto owner = Client();
  ASSERT_TRUE(owner->CreateRoom(4));
  std::vector<std::unique_ptr<RoomClient>> members;
  // The owner and three members make four, which fills the room, so the next join is the first
  // that must fail.
  for (int i = 0; i < 3; ++i) {
    members.push_back(Client());
    ASSERT_TRUE(members.back()->JoinRoom(owner->code, fmt::format("device-{}", i)));
  }
  auto fifth = Client();
  fifth->Send(JoinRoomMessage{"device-5", owner->code});
  EXPECT_TRUE(fifth->WaitForClose());
  // Being closed is not enough: no room code may have been sent before the close either.
  EXPECT_FALSE(fifth->Take(RoomCodeMessage::kId, 0));

  auto silent = Client();
  EXPECT_TRUE(silent->WaitForClose(3));

  // A second create from a member is ignored, and it stays in its room.
  owner->Send(CreateRoomMessage{"device-a", 4});
  EXPECT_FALSE(owner->Take(RoomCodeMessage::kId, 0.3));
  EXPECT_TRUE(owner->Connected());
  // Only the owner's room is left, so neither the refused requests nor the owner's second create
  // made another.
  EXPECT_EQ(server->Rooms().RoomCount(), 1u);
}

TEST_F(RoomServerTest, ReplicatesObjectsToEveryoneAndRunsOnlyTheOwnersCommands) {
  auto a = Client(), b = Client();
  ASSERT_TRUE(a->CreateRoom());
  ASSERT_TRUE(b->JoinRoom(a->code, "device-b"));
  // Objects are sent only to clients that have said they are ready, so both must do so before the
  // spawn is awaited.
  a->Ready();
  b->Ready();
  a->Send(SpawnMessage{Prefab::Truck, 7});

  SpawnedObject mine = Spawned(*a), theirs = Spawned(*b);
  EXPECT_TRUE(mine.owned);
  EXPECT_FALSE(theirs.owned);
  EXPECT_EQ(mine.netId, theirs.netId);
  NetReader state(theirs.state);
  EXPECT_EQ(state.Text(), a->owner);  // userID, the same that the owner message names
  EXPECT_EQ(state.U16(), 7);          // prefab
  // Fields 0 and 1 were read above. Stepping over the rest by the shapes in the layout and then
  // finding the state used up proves that it holds exactly the layout's fields, with none missing
  // or left over.
  for (size_t i = 2; i < LayoutOf(Prefab::Truck).fields.size(); ++i)
    SkipShape(state, LayoutOf(Prefab::Truck).fields[i]);
  EXPECT_TRUE(state.Done());
  ASSERT_EQ(theirs.lists.size(), 2u);

  // A field changes for everyone, once.
  a->Command(mine.netId, CallIds::kTruckSendScene, ByteArgument(4));
  // The same value again changes nothing, so it must not produce a second State message. The Take
  // calls further down would find one.
  a->Command(mine.netId, CallIds::kTruckSendScene, ByteArgument(4));
  for (RoomClient* client : {a.get(), b.get()}) {
    auto change = client->Take(NetProtocol::kState);
    ASSERT_TRUE(change);
    // Field 2 of the truck, the scene, follows userID and prefab, so the mask is 1 << 2 = 4 and
    // the only changed byte is the new scene. The sender receives the change as well as the other
    // player.
    EXPECT_EQ(ChangeOf(*change).mask, 1u << 2);
    EXPECT_EQ(ChangeOf(*change).fields, Bytes{4});
  }
  // Another player's command is refused.
  b->Command(mine.netId, CallIds::kTruckSendScene, ByteArgument(5));
  a->Command(mine.netId, CallIds::kTruckSendCarga, ByteArgument(3));
  auto next = b->Take(NetProtocol::kState);
  ASSERT_TRUE(next);
  EXPECT_EQ(ChangeOf(*next).mask, 1u << 9);  // the carga, not a second scene
  // One State may still be waiting for the owner, that of its own carga. The check fails only if a
  // second follows, which would be a scene set by the other player or a repeated change.
  EXPECT_FALSE(a->Take(NetProtocol::kState, 0.1) && a->Take(NetProtocol::kState, 0.2));

  // Lists are replaced whole.
  NetWriter wheels;
  WriteWheels(wheels, {{0, 1, 2, 3, {1, 2, 3, 4}}});
  a->Command(mine.netId, CallIds::kTruckSendWheelData, wheels);
  auto list = b->Take(NetProtocol::kList);
  ASSERT_TRUE(list);
  NetReader listIn = list->Reader();
  // The list message starts with the net id and one more byte. The byte checked next is the list's
  // index, where 0 is the wheels, the same place they have in SpawnedObject::lists.
  listIn.VarUint();
  listIn.Byte();
  EXPECT_EQ(listIn.Byte(), 0);
  EXPECT_EQ(ReadWheels(listIn).size(), 1u);

  // Chat of 1..200 UTF-16 units reaches the others only; loop states go unreliably to the others.
  NetWriter chat, tooLong, empty;
  // 199 letters and one accented letter are 200 UTF-16 units but 201 bytes in UTF-8, so this line
  // is accepted only if the limit counts units and not bytes.
  chat.Text(std::string(199, 'x') + "é");
  tooLong.Text(std::string(201, 'x'));
  empty.Text("");
  // The two refused lines go ahead of the good one on the same connection, so if either were
  // relayed, the other client would find more than one chat call.
  a->Command(mine.netId, CallIds::kTruckSendChat, tooLong);
  a->Command(mine.netId, CallIds::kTruckSendChat, empty);
  a->Command(mine.netId, CallIds::kTruckSendChat, chat);
  NetWriter loop;
  TruckLoopState{.wheelSteer = 12}.Write(loop);
  a->Command(mine.netId, CallIds::kTruckSendLoopState, loop, 1);
  // Chat and loop state travel on different channels, which keep no order between them, so the
  // chat is picked out by its call id. Taking simply the first kRpc could return the loop state
  // instead.
  auto line = b->TakeIf([](const RoomClient::Message& m) {
    NetReader in = m.Reader();
    in.VarUint();
    in.Byte();
    return m.id == NetProtocol::kRpc && in.U16() == CallIds::kTruckOnReceiveChat;
  });
  ASSERT_TRUE(line);
  EXPECT_FALSE(b->TakeIf(
      [](const RoomClient::Message& m) {
        NetReader in = m.Reader();
        in.VarUint();
        in.Byte();
        return m.id == NetProtocol::kRpc && in.U16() == CallIds::kTruckOnReceiveChat;
      },
      0.2));
  auto relayed = b->Take(NetProtocol::kRpc);
  ASSERT_TRUE(relayed);
  EXPECT_EQ(relayed->channel, 1);
  // Neither the chat nor the loop state comes back to the one who sent it.
  EXPECT_FALSE(a->Take(NetProtocol::kRpc, 0.1));
  // Calls go from the server to the clients: one that a client sends reaches nobody.
  NetWriter stray;
  // Laid out just like a genuine relayed call: net id, one byte, call id, argument. Only its
  // coming from a client is wrong, and the other client's earlier calls have already been taken,
  // so anything found now would be this one.
  stray.VarUint(mine.netId);
  stray.Byte(0);
  stray.U16(CallIds::kTruckRpcLoopState);
  stray.Raw(loop.Bytes());
  a->Send(NetProtocol::kRpc, stray, 1);
  EXPECT_FALSE(b->Take(NetProtocol::kRpc, 0.2));

  // A pose reaches the others, and a late joiner gets all of it.
  NetWriter pose;
  // A pose is the net id, the time, a flags byte, three floats of position, four of rotation and a
  // count of children, here 0.
  pose.VarUint(mine.netId);
  pose.Float(1);
  pose.Byte(0);
  for (float v : {10.f, 0.f, 20.f, 0.f, 0.f, 0.f, 1.f}) pose.Float(v);
  pose.Byte(0);
  a->Send(NetProtocol::kPose, pose, 1);
  EXPECT_TRUE(b->Take(NetProtocol::kPose));
  auto late = Client();
  ASSERT_TRUE(late->JoinRoom(a->code, "device-c"));
  EXPECT_FALSE(late->Take(NetProtocol::kSpawn, 0.3));  // nothing until its world is ready
  late->Ready();
  SpawnedObject seen = Spawned(*late);
  EXPECT_EQ(seen.netId, mine.netId);
  NetReader seenState(seen.state);
  seenState.Text();
  seenState.U16();
  EXPECT_EQ(seenState.Byte(), 4);  // the scene as it is now
  // The stored pose is kept without its net id: 4 bytes of time, 1 of flags, 7 floats of 4 bytes
  // and 1 for the child count make 34.
  EXPECT_EQ(seen.pose.size(), 34u);
  NetReader lateWheels(seen.lists[0]);
  EXPECT_EQ(ReadWheels(lateWheels).size(), 1u);
}

TEST_F(RoomServerTest, KeepsOneObjectPerKindAndRemovesThemWithTheirOwner) {
  auto a = Client(), b = Client();
  ASSERT_TRUE(a->CreateRoom());
  ASSERT_TRUE(b->JoinRoom(a->code, "device-b"));
  a->Ready();
  b->Ready();
  a->Send(SpawnMessage{Prefab::Reboque, 3});
  uint32_t first = Spawned(*b).netId;
  // A second spawn of a kind the player already has replaces the first: the old object's destroy
  // arrives, and then the new object under its own net id.
  a->Send(SpawnMessage{Prefab::Reboque, 4});
  auto gone = b->Take(NetProtocol::kDestroy);
  ASSERT_TRUE(gone);
  NetReader goneIn = gone->Reader();
  EXPECT_EQ(goneIn.VarUint(), first);
  uint32_t second = Spawned(*b).netId;
  a->Send(DespawnMessage{Prefab::Reboque, 0});
  EXPECT_TRUE(b->Take(NetProtocol::kDestroy));
  a->Send(DespawnMessage{Prefab::Reboque, 0});  // none left: ignored
  a->Send(SpawnMessage{Prefab::Player, 0});
  SpawnedObject walker = Spawned(*b);
  EXPECT_NE(walker.netId, second);
  // The comparison covers the whole state, so it also shows that a Player's state is these three
  // bytes and, unlike a truck's, does not begin with a user id.
  EXPECT_EQ(walker.state, (Bytes{99, 0, 0}));  // put away, no washer

  a.reset();  // the connection ends
  EXPECT_TRUE(b->Take(NetProtocol::kDestroy, 3));
}

TEST_F(RoomServerTest, PlayerIdsFollowTheDeviceButNeverRepeatInARoom) {
  auto a = Client(), twice = Client(), elsewhere = Client();
  ASSERT_TRUE(a->CreateRoom(4, true, "same-device"));
  ASSERT_TRUE(twice->JoinRoom(a->code, "same-device"));
  ASSERT_TRUE(elsewhere->CreateRoom(4, true, "same-device"));
  EXPECT_EQ(elsewhere->owner, a->owner);  // the same device is the same player in every room
  // The owner's id is sent to the other players, so the device id it follows from must not be
  // readable in it.
  EXPECT_EQ(a->owner.find("same-device"), std::string::npos);
  // A join tells the client the room owner's id, not its own. The second member's id is therefore
  // read from the first field of a truck it spawns.
  twice->Ready();
  twice->Send(SpawnMessage{Prefab::Truck, 0});
  SpawnedObject truck = Spawned(*twice);
  NetReader state(truck.state);
  std::string second = state.Text();
  EXPECT_FALSE(second.empty());
  EXPECT_NE(second, a->owner);
}

TEST_F(RoomServerTest, OnlyTheOwnerKicksAndOwnershipPassesOn) {
  auto a = Client(), b = Client(), c = Client();
  ASSERT_TRUE(a->CreateRoom());
  ASSERT_TRUE(b->JoinRoom(a->code, "device-b"));
  ASSERT_TRUE(c->JoinRoom(a->code, "device-c"));
  // The third member's id, from its own truck.
  c->Ready();
  c->Send(SpawnMessage{Prefab::Truck, 0});
  SpawnedObject cTruck = Spawned(*c);
  NetReader state(cTruck.state);
  std::string cUser = state.Text();

  b->Send(KickRoomMessage{cUser});
  // The member that is not the owner gets no effect from its kick, so the target is still
  // connected after half a second.
  EXPECT_FALSE(c->WaitForClose(0.5));

  a->Send(KickRoomMessage{cUser});
  // The notice has to arrive before the connection closes, since it tells the client which room it
  // was put out of.
  auto kicked = c->Take(KickedMessage::kId);
  ASSERT_TRUE(kicked);
  NetReader kickedIn = kicked->Reader();
  EXPECT_EQ(KickedMessage::Read(kickedIn).code, a->code);
  EXPECT_TRUE(c->WaitForClose());
  // A kick outlasts the connection: the same device with the right code is turned away when it
  // comes back.
  auto again = Client();
  again->Send(JoinRoomMessage{"device-c", a->code});
  EXPECT_TRUE(again->WaitForClose());

  a.reset();
  auto owner = b->Take(OwnerRoomMessage::kId, 3);
  ASSERT_TRUE(owner);
  NetReader ownerIn = owner->Reader();
  // b->owner still holds the first owner's id from the time of joining, so a different id here
  // means that ownership has moved on.
  EXPECT_NE(OwnerRoomMessage::Read(ownerIn).userID, b->owner);
  b.reset();
  // The server notices the closed connection on its own time, so the room count is polled for up
  // to about a second (100 waits of 10 ms) instead of being read once.
  for (int i = 0; i < 100 && server->Rooms().RoomCount() > 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(server->Rooms().RoomCount(), 0u);
}

TEST_F(RoomServerTest, DropsGarbageAndFloodsWhileOtherRoomsCarryOn) {
  auto calm = Client(), other = Client();
  ASSERT_TRUE(calm->CreateRoom());
  ASSERT_TRUE(other->JoinRoom(calm->code, "device-o"));
  calm->Ready();
  other->Ready();
  calm->Send(SpawnMessage{Prefab::Truck, 1});
  uint32_t truck = Spawned(*calm).netId;
  // Taken so that the second client is known to have the truck before the bad clients start; the
  // scene change at the end relies on it.
  Spawned(*other);

  auto garbage = Client();
  ASSERT_TRUE(garbage->CreateRoom(4, true, "device-g"));
  // The first two bytes give the message id 0xFFFF, which is not a message the server accepts.
  for (int i = 0; i < 20; ++i) garbage->SendDatagram({0xFF, 0xFF, 0xFF, 0x01, 0x02});
  EXPECT_TRUE(garbage->WaitForClose());

  auto flood = Client();
  ASSERT_TRUE(flood->CreateRoom(4, true, "device-f"));
  NetWriter many;
  // Here each message is well formed, a Ready with an empty body, and 2000 of them fit into one
  // datagram. What ends the connection is their number and not their shape.
  for (int i = 0; i < 2000; ++i) {
    many.U16(NetProtocol::kReady);
    many.VarUint(0);
  }
  flood->SendDatagram(many.Bytes());
  EXPECT_TRUE(flood->WaitForClose());

  calm->Command(truck, CallIds::kTruckSendScene, ByteArgument(6));
  EXPECT_TRUE(other->Take(NetProtocol::kState));
  EXPECT_TRUE(calm->Connected());
  EXPECT_TRUE(other->Connected());
}

TEST_F(RoomServerTest, VoiceStaysInsideTheRoomUnderOwnIds) {
  auto a = Client(), b = Client(), stranger = Client();
  ASSERT_TRUE(a->CreateRoom());
  ASSERT_TRUE(b->JoinRoom(a->code, "device-b"));
  ASSERT_TRUE(stranger->CreateRoom(4, true, "device-s"));
  a->Ready();
  a->Send(SpawnMessage{Prefab::Truck, 0});
  SpawnedObject aTruck = Spawned(*a);
  NetReader aState(aTruck.state);
  std::string aUser = aState.Text();
  b->Ready();
  b->Send(SpawnMessage{Prefab::Truck, 0});
  // This client is also sent the other player's truck, so it picks out the spawn marked as owned
  // instead of taking the first one.
  auto own = b->TakeIf([](const RoomClient::Message& m) {
    return m.id == NetProtocol::kSpawn && SpawnedObject::Read(m).owned;
  });
  ASSERT_TRUE(own);
  SpawnedObject bTruck = SpawnedObject::Read(*own);
  NetReader bState(bTruck.state);
  std::string bUser = bState.Text();
  ASSERT_NE(bUser, aUser);

  // A voice join names the channel, which is the room's code, and the name to speak under, which
  // must be the client's own user id in that room.
  auto join = [](RoomClient& client, const std::string& channel, const std::string& name) {
    NetWriter body;
    body.Text(channel);
    body.Text(name);
    client.Send(VoiceProtocol::kJoin, body);
  };
  join(*stranger, a->code, "anyone");  // another room's channel
  EXPECT_TRUE(stranger->Take(VoiceProtocol::kJoinRefused));
  join(*b, a->code, aUser);  // another's name
  EXPECT_TRUE(b->Take(VoiceProtocol::kJoinRefused));
  join(*a, a->code, aUser);
  join(*b, a->code, bUser);
  EXPECT_TRUE(a->Take(VoiceProtocol::kJoined));
  auto joined = b->Take(VoiceProtocol::kJoined);
  ASSERT_TRUE(joined);
  NetReader joinedIn = joined->Reader();
  joinedIn.Text();
  // After the channel's name comes the list of those in it: both members, the one who has just
  // joined included.
  EXPECT_EQ(joinedIn.ListCount(), 2);
  EXPECT_TRUE(a->Take(VoiceProtocol::kAdded));

  NetWriter frame;
  frame.U16(1);
  frame.Raw(Bytes{1, 2, 3});
  b->Send(VoiceProtocol::kFrame, frame, 2);
  // The stranger sends the same frame from another room. Only one frame may be heard, and the name
  // on it must be the room member's.
  stranger->Send(VoiceProtocol::kFrame, frame, 2);
  auto heard = a->Take(VoiceProtocol::kFrame);
  ASSERT_TRUE(heard);
  NetReader heardIn = heard->Reader();
  // The server puts the speaker's user id in front of the frame; the sender's body held only the
  // number and the data, so a client cannot pass its voice off as another's.
  EXPECT_EQ(heardIn.Text(), bUser);
  EXPECT_EQ(heardIn.U16(), 1);
  EXPECT_FALSE(a->Take(VoiceProtocol::kFrame, 0.2));

  // Being kicked from the room also takes the player out of its voice channel, so a frame sent
  // afterwards reaches nobody.
  a->Send(KickRoomMessage{bUser});
  EXPECT_TRUE(a->Take(VoiceProtocol::kRemoved));
  b->Send(VoiceProtocol::kFrame, frame, 2);
  EXPECT_FALSE(a->Take(VoiceProtocol::kFrame, 0.2));
}

/// The rooms without a socket: each connection is handed its datagrams directly, and what the server sends
/// it is read back as messages.
class LocalRooms {
 public:
  // No thread runs this server: it acts when a datagram is handed to it or when a test calls Poll,
  // so work that depends on time needs a Poll after the wait.
  explicit LocalRooms(RoomServerOptions options = {}) : server(std::move(options)) {}

  // Returns the peer's id, or 0 when the address is over one of its caps, so 0 is never a peer to
  // send from.
  uint32_t Connect(uint32_t address = 0) { return server.AddLocalPeer(address); }
  bool Open(uint32_t peer) const { return server.LocalPeerOpen(peer); }

  // Frames a message as on the wire: a 16-bit id, the length of the body, then the body. Received
  // takes the same frame apart, so the two must change together.
  void Send(uint32_t peer, uint16_t id, const NetWriter& body) {
    NetWriter datagram;
    datagram.U16(id);
    datagram.VarUint(body.Size());
    datagram.Raw(body.Bytes());
    server.ReceiveLocal(peer, datagram.Bytes());
  }
  // Takes any message type that has a kId and a Write.
  template <class M>
  void Send(uint32_t peer, const M& message) {
    NetWriter body;
    message.Write(body);
    Send(peer, M::kId, body);
  }

  // Flushes first, because messages may still be gathered for a later datagram, and one datagram
  // can hold several. What is returned has been taken from the server and does not come back on
  // the next call.
  std::vector<RoomClient::Message> Received(uint32_t peer) {
    server.FlushLocal();
    std::vector<RoomClient::Message> messages;
    for (const Bytes& datagram : server.TakeSent(peer)) {
      NetReader in(datagram);
      while (in.Remaining() > 0) {
        uint16_t id = in.U16();
        auto body = in.Raw(static_cast<size_t>(in.VarUint()));
        // The channel is set to 0, as a datagram taken this way does not carry one. Checks on
        // channels belong in the socket tests.
        messages.push_back({id, Bytes(body.begin(), body.end()), 0});
      }
    }
    return messages;
  }
  size_t CountReceived(uint32_t peer, uint16_t id) {
    auto messages = Received(peer);
    return std::count_if(messages.begin(), messages.end(), [&](const auto& m) { return m.id == id; });
  }

  /// The code of the room that the peer made, or empty when it was refused.
  std::string Create(uint32_t peer, const std::string& deviceid = "device") {
    Send(peer, CreateRoomMessage{.deviceid = deviceid});
    return CodeOf(peer);
  }
  // A refused join leaves CodeOf empty, which differs from the code asked for, so the code passed
  // in must not be empty itself.
  bool Join(uint32_t peer, const std::string& code, const std::string& deviceid) {
    Send(peer, JoinRoomMessage{deviceid, code});
    return CodeOf(peer) == code;
  }
  /// Says that the peer is ready and spawns an object of that kind for it; its net id.
  uint32_t Spawn(uint32_t peer, Prefab kind) {
    // Ready comes first, since without it no spawn would be sent back. Saying it again for a
    // second object does no harm.
    Send(peer, NetProtocol::kReady, NetWriter{});
    Send(peer, SpawnMessage{kind, 1});
    for (const auto& message : Received(peer))
      if (message.id == NetProtocol::kSpawn) {
        SpawnedObject object = SpawnedObject::Read(message);
        // Objects of other players and other kinds may arrive in the same batch, so both the owner
        // and the kind must match. The result is 0 if none does.
        if (object.owned && object.kind == static_cast<int32_t>(kind)) return object.netId;
      }
    return 0;
  }

  RoomServer server;

 private:
  // Looks for the answer to a create or join and discards everything else that was waiting for the
  // peer. A test that needs those messages has to read them with Received beforehand.
  std::string CodeOf(uint32_t peer) {
    for (const auto& message : Received(peer))
      if (message.id == RoomCodeMessage::kId) {
        NetReader in = message.Reader();
        return RoomCodeMessage::Read(in).code;
      }
    return {};
  }
};

// Sleeps on the test's own thread. A server running in the background goes on meanwhile, while one
// in LocalRooms stands still until its next Poll.
void Settle(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

TEST(RoomCodes, AClosedRoomsCodeComesBackOnlyAfterItsQuarantine) {
  LocalRooms rooms({.codeQuarantine = 0.3});
  // With two codes in all, the third create has none to take, and after one room closes its code
  // is the only one that can come free.
  rooms.server.UseFewCodes(2);
  uint32_t a = rooms.Connect(), b = rooms.Connect(), c = rooms.Connect();
  std::string first = rooms.Create(a), second = rooms.Create(b);
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  EXPECT_NE(first, second);
  // Every code in use: the create is refused at once.
  EXPECT_EQ(rooms.Create(c), "");
  EXPECT_FALSE(rooms.Open(c));

  rooms.server.RemoveLocalPeer(a);
  // Lets the server act on the departure, so that the room is closed and its code's quarantine of
  // 0.3 begins.
  rooms.server.Poll(0);
  uint32_t early = rooms.Connect();
  EXPECT_EQ(rooms.Create(early), "") << "a closed room's code was handed out during its quarantine";
  Settle(0.35);
  rooms.server.Poll(0);
  // The other code is still in use, so the new room can only get the first one back.
  EXPECT_EQ(rooms.Create(rooms.Connect()), first);
}

TEST(RoomCodes, ServersOnTheirOwnSlotsNeverShareACodeAndEachRunsOutOnlyOfItsOwn) {
  // 128 codes: two in each of the 64 slots.
  LocalRooms first, second, unplaced;
  first.server.UseFewCodes(128);
  second.server.UseFewCodes(128);
  first.server.UseCodeSlot(5);
  second.server.UseCodeSlot(6);
  // Shared by both servers, so a code that one gives out after the other shows up as a failed
  // insert.
  std::set<std::string> codes;
  for (LocalRooms* rooms : {&first, &second}) {
    for (int i = 0; i < 2; ++i) {
      std::string code = rooms->Create(rooms->Connect());
      ASSERT_FALSE(code.empty());
      EXPECT_TRUE(codes.insert(code).second) << code << " handed out twice";
    }
    // The slot's two codes are spent. The pool of 128 has plenty left, but those belong to other
    // slots and must not be touched.
    EXPECT_EQ(rooms->Create(rooms->Connect()), "") << "a code from outside the server's slot";
  }
  // A server that has no slot yet makes no room at all.
  unplaced.server.UseCodeSlot(RoomServer::kNoCodes);
  EXPECT_EQ(unplaced.Create(unplaced.Connect()), "");
  // Slot -1 lifts the limit, so the same server that refused a moment ago makes rooms again.
  unplaced.server.UseCodeSlot(-1);
  EXPECT_FALSE(unplaced.Create(unplaced.Connect()).empty());
}

TEST(RoomAddresses, CapConnectionsWaitersAndRoomsMadeByEachAddress) {
  LocalRooms rooms({.connectionsPerAddress = 3, .unadmittedPerAddress = 2, .roomsPerAddressPerMinute = 2});
  constexpr uint32_t kHome = 0x0100007F, kElsewhere = 0x0200007F;
  uint32_t a = rooms.Connect(kHome), b = rooms.Connect(kHome);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  // Only two of the three allowed connections are used, so it is the cap of two waiters without a
  // room that refuses this one. Once the first peer makes a room, one waiter is left and the next
  // connection fits.
  EXPECT_EQ(rooms.Connect(kHome), 0u) << "a third connection without a room";
  ASSERT_FALSE(rooms.Create(a).empty());
  uint32_t c = rooms.Connect(kHome);
  EXPECT_NE(c, 0u) << "one waiter left the count by making its room";
  EXPECT_EQ(rooms.Connect(kHome), 0u) << "a fourth connection";
  EXPECT_NE(rooms.Connect(kElsewhere), 0u);

  ASSERT_FALSE(rooms.Create(b).empty());
  // The address has already made two rooms within the minute, and the refused create closes the
  // connection too.
  EXPECT_EQ(rooms.Create(c), "") << "a third room within the minute";
  EXPECT_FALSE(rooms.Open(c));
  // Coming back does not refill the address's rooms.
  rooms.server.RemoveLocalPeer(a);
  // Leaving makes room for a new connection from the same address, but the count of rooms made
  // belongs to the address and not to the connection, so the next create is still refused.
  rooms.server.RemoveLocalPeer(c);
  rooms.server.Poll(0);
  EXPECT_EQ(rooms.Create(rooms.Connect(kHome)), "");
  EXPECT_FALSE(rooms.Create(rooms.Connect(kElsewhere)).empty());
}

TEST(RoomIdle, AMemberThatSendsNothingIsLetGo) {
  LocalRooms rooms({.idleTimeout = 0.3});
  uint32_t talker = rooms.Connect(), silent = rooms.Connect();
  std::string code = rooms.Create(talker);
  ASSERT_TRUE(rooms.Join(silent, code, "device-s"));
  // Four steps of 0.1 go past the timeout of 0.3 for the peer whose last word was its join, while
  // the talker is never quiet for much longer than 0.1.
  for (int i = 0; i < 4; ++i) {
    Settle(0.1);
    rooms.Send(talker, NetProtocol::kReady, NetWriter{});  // says something, and nothing changes
    rooms.server.Poll(0);
  }
  EXPECT_TRUE(rooms.Open(talker));
  EXPECT_FALSE(rooms.Open(silent));
}

TEST(RoomCapacity, HasSpaceCountsConnectionsThatNeverJoinAsACreateDoes) {
  // Of 14 slots, three connections leave HasSpace false, so eleven are held back; the goodbye test
  // below shows the same with 12 slots and one connection. Changing how many are held back means
  // changing both numbers.
  LocalRooms rooms({.largestPeerCount = 14});
  rooms.Connect();
  rooms.Connect();
  EXPECT_TRUE(rooms.server.HasSpace());
  // So the create that the directory offered must succeed, and its creator fills the last slot to spare.
  EXPECT_FALSE(rooms.Create(rooms.Connect()).empty());
  EXPECT_FALSE(rooms.server.HasSpace());
  EXPECT_EQ(rooms.Create(rooms.Connect()), "");
}

TEST(RoomCapacity, HandshakesThatNeverFinishLeaveASlotForAPlayer) {
  ServerOptions options;
  options.rooms.largestPeerCount = 100;
  // Above the 150 handshakes, so that the cap per address does not stop them first and the slots
  // themselves are put to the test.
  options.rooms.connectionsPerAddress = 200;
  std::unique_ptr<Server> running = StartLocalServer(options);
  ASSERT_TRUE(running);
  Server& server = *running;
  // More handshakes than slots, whose answers are never taken in.
  ENetAddress from{};
  enet_address_set_host_ip(&from, "127.0.0.2");
  ENetHost* flood = enet_host_create(&from, 150, NetProtocol::kChannels, 0, 0);
  ASSERT_TRUE(flood);
  ENetAddress to{};
  enet_address_set_host_ip(&to, "127.0.0.1");
  to.port = server.RoomPort();
  for (int i = 0; i < 150; ++i)
    enet_host_connect(flood, &to, NetProtocol::kChannels, NetProtocol::kProtocolVersion);
  // Sends the connect requests without reading anything. The host is never serviced afterwards, so
  // the server's replies stay unanswered and none of the handshakes completes.
  enet_host_flush(flood);
  Settle(0.3);
  EXPECT_TRUE(server.Rooms().HasSpace()) << "handshakes do not count";
  // Connects from a different loopback address than the crowd, and must still get a slot although
  // more handshakes were started than there are slots.
  RoomClient player(server.RoomPort());
  ASSERT_TRUE(player.Connected());
  EXPECT_TRUE(player.CreateRoom());
  server.Stop();
  enet_host_destroy(flood);
}

TEST(RoomAddresses, ConnectionsOverTheSocketBeyondTheCapAreNotTakenIn) {
  // Both caps are 3, so the cap on waiting connections does not cut in below the one on
  // connections.
  RoomServer server({.port = 0, .connectionsPerAddress = 3, .unadmittedPerAddress = 3});
  ASSERT_TRUE(server.Start());
  auto host = [&](const char* from, int peers) {
    ENetAddress local{};
    enet_address_set_host_ip(&local, from);
    ENetHost* client = enet_host_create(&local, peers, NetProtocol::kChannels, 0, 0);
    ENetAddress to{};
    enet_address_set_host_ip(&to, "127.0.0.1");
    to.port = server.Port();
    for (int i = 0; i < peers; ++i)
      enet_host_connect(client, &to, NetProtocol::kChannels, NetProtocol::kProtocolVersion);
    return client;
  };
  ENetHost* crowd = host("127.0.0.1", 5);
  ENetHost* neighbour = host("127.0.0.2", 1);
  ASSERT_TRUE(crowd && neighbour);
  int connected[2] = {};
  // Server and clients share this one thread, so each round lets the server work and then both
  // hosts. There is no early exit once the expected number is reached: a fourth connection that
  // came late would still be counted.
  for (int i = 0; i < 100; ++i) {
    server.Poll(5);
    ENetEvent event;
    for (int side = 0; side < 2; ++side)
      while (enet_host_service(side == 0 ? crowd : neighbour, &event, 0) > 0)
        if (event.type == ENET_EVENT_TYPE_CONNECT) ++connected[side];
  }
  EXPECT_EQ(connected[0], 3);
  EXPECT_EQ(connected[1], 1);
  enet_host_destroy(crowd);
  enet_host_destroy(neighbour);
}

TEST(RoomCapacity, AGoneClientsUnansweredGoodbyeFreesItsSlotSoon) {
  ServerOptions options;
  // With 12 slots a single connection is enough to make HasSpace false, so the check shows
  // directly whether that one slot is held or free.
  options.rooms.largestPeerCount = 12;
  options.rooms.goodbyeTime = 0.3;
  std::unique_ptr<Server> running = StartLocalServer(options);
  ASSERT_TRUE(running);
  Server& server = *running;
  RoomClient gone(server.RoomPort());
  ASSERT_TRUE(gone.Connected());
  gone.Send(CreateRoomMessage{.deviceid = "device", .maxPlayers = 5});  // refused, and never pumped again
  // The first check falls at about 0.2, inside the goodbye time of 0.3, and the second at about
  // 0.7, well past it. Keep goodbyeTime between the two if any of these numbers change.
  Settle(0.2);
  EXPECT_FALSE(server.Rooms().HasSpace()) << "its slot is held while the goodbye may still be answered";
  Settle(0.5);
  EXPECT_TRUE(server.Rooms().HasSpace());
  server.Stop();
}

/// A pose body: time, flags, position, rotation, then children of a position and rotation each.
NetWriter PoseOf(uint32_t netId, float time, std::array<float, 7> pose,
                 const std::vector<std::array<float, 7>>& children = {}) {
  // Puts the net id in front, as the server expects from a client. The number of children goes
  // into one byte, so at most 255 can be given.
  NetWriter out;
  out.VarUint(netId);
  out.Float(time);
  out.Byte(0);
  for (float v : pose) out.Float(v);
  out.Byte(static_cast<uint8_t>(children.size()));
  for (const auto& child : children)
    for (float v : child) out.Float(v);
  return out;
}

// A command's body is the net id, one byte, the call id and then the argument as it stands.
// LocalRooms::Send adds the outer message id and length.
NetWriter CommandOf(uint32_t netId, uint16_t callId, const NetWriter& argument) {
  NetWriter out;
  out.VarUint(netId);
  out.Byte(0);
  out.U16(callId);
  out.Raw(argument.Bytes());
  return out;
}

// Turns a loop state of either kind, truck or trailer, into a command's argument.
template <class Loop>
NetWriter LoopArgument(const Loop& loop) {
  NetWriter out;
  loop.Write(out);
  return out;
}

TEST(RoomMeasures, PosesAndLoopStatesBeyondTheWorldAreStruckAndNeverRelayed) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN(),
                  kInf = std::numeric_limits<float>::infinity();
  struct Bad {
    const char* what;
    std::function<NetWriter(uint32_t truck, uint32_t trailer)> message;
    uint16_t id = NetProtocol::kPose;
  };
  // A valid position followed by a rotation of 0, 0, 0, 1, which turns nothing. It serves the
  // cases where some other part of the pose is the bad one.
  const std::array<float, 7> still{1200, 40, -900, 0, 0, 0, 1};
  // Each row spoils one value of an otherwise valid message and builds it from the net ids of the
  // truck and the trailer. Rows are poses unless they name another message id.
  std::vector<Bad> bad{
      {"NaN position",
       [&](uint32_t t, uint32_t) {
         return PoseOf(t, 1, {kNaN, 40, -900, 0, 0, 0, 1});
       }},
      {"1e30 position",
       [&](uint32_t t, uint32_t) {
         return PoseOf(t, 1, {1e30f, 40, -900, 0, 0, 0, 1});
       }},
      {"position past the world",
       [&](uint32_t t, uint32_t) {
         return PoseOf(t, 1, {0, 0, -2e5f, 0, 0, 0, 1});
       }},
      {"infinite time", [&](uint32_t t, uint32_t) { return PoseOf(t, kInf, still); }},
      {"1e30 rotation",
       [&](uint32_t t, uint32_t) {
         return PoseOf(t, 1, {0, 0, 0, 1e30f, 0, 0, 1});
       }},
      {"NaN child",
       [&](uint32_t, uint32_t r) {
         return PoseOf(r, 1, still, {{0, kNaN, 0, 0, 0, 0, 1}});
       }},
      {"NaN steering",
       [&](uint32_t t, uint32_t) {
         return CommandOf(t, CallIds::kTruckSendLoopState, LoopArgument(TruckLoopState{.wheelSteer = kNaN}));
       },
       NetProtocol::kCommand},
      {"1e30 engine pitch",
       [&](uint32_t t, uint32_t) {
         return CommandOf(t, CallIds::kTruckSendLoopState, LoopArgument(TruckLoopState{.pitchRonco = 1e30f}));
       },
       NetProtocol::kCommand},
      {"infinite trailer dirt",
       [&](uint32_t, uint32_t r) {
         return CommandOf(r, CallIds::kReboqueSendLoopState,
                          LoopArgument(ReboqueLoopState{.wheelDirty = kInf}));
       },
       NetProtocol::kCommand},
  };
  // One less than the number of rows, so with nine rows the limit is 8: the sender survives eight
  // strikes and the ninth closes it. Being taken from the size, it stays right when a row is
  // added.
  LocalRooms rooms({.largestStrikes = static_cast<int>(bad.size()) - 1});
  uint32_t sender = rooms.Connect(), watcher = rooms.Connect();
  std::string code = rooms.Create(sender);
  ASSERT_TRUE(rooms.Join(watcher, code, "device-w"));
  uint32_t truck = rooms.Spawn(sender, Prefab::Truck), trailer = rooms.Spawn(sender, Prefab::Reboque);
  // The player itself does not matter here; spawning it marks the watcher as ready, so that it is
  // sent what happens to the sender's objects.
  rooms.Spawn(watcher, Prefab::Player);
  // Empties what has piled up so far, because the next read expects exactly two messages.
  rooms.Received(watcher);

  // Values at the edge of the world still travel.
  rooms.Send(sender, NetProtocol::kPose, PoseOf(truck, 1e6f, {-9e4f, 40, 9e4f, 0, 0.7f, 0, 0.7f}));
  rooms.Send(sender, NetProtocol::kCommand,
             CommandOf(truck, CallIds::kTruckSendLoopState, LoopArgument(TruckLoopState{.wheelSteer = -35})));
  auto relayed = rooms.Received(watcher);
  ASSERT_EQ(relayed.size(), 2u);
  EXPECT_EQ(relayed[0].id, NetProtocol::kPose);
  EXPECT_EQ(relayed[1].id, NetProtocol::kRpc);

  for (size_t i = 0; i < bad.size(); ++i) {
    SCOPED_TRACE(bad[i].what);
    // Checked before each message is sent. A message that earned more than one strike would close
    // the sender early and fail here, and one that earned none would leave it open at the end.
    EXPECT_TRUE(rooms.Open(sender)) << "struck too soon";
    rooms.Send(sender, bad[i].id, bad[i].message(truck, trailer));
    EXPECT_EQ(rooms.CountReceived(watcher, NetProtocol::kPose), 0u);
    EXPECT_EQ(rooms.CountReceived(watcher, NetProtocol::kRpc), 0u);
  }
  EXPECT_FALSE(rooms.Open(sender)) << "each bad message earns a strike";
}

TEST(RoomLog, AFloodOfRoomsWritesNoMoreThanTheLogsBudget) {
  std::ostringstream written;
  // The single-threaded sink is enough because LocalRooms does its work, logging included, on the
  // test's own thread.
  auto logger =
      std::make_shared<spdlog::logger>("rooms", std::make_shared<spdlog::sinks::ostream_sink_st>(written));
  auto before = spdlog::default_logger();
  spdlog::set_default_logger(logger);
  {
    // The rooms live in an inner block so that anything logged while they are torn down still goes
    // to the captured text, before the default logger is put back.
    LocalRooms rooms({.logRate = 1, .logBurst = 10});
    for (int i = 0; i < 200; ++i) {
      uint32_t peer = rooms.Connect();
      rooms.Create(peer);
      rooms.server.RemoveLocalPeer(peer);
    }
  }
  spdlog::set_default_logger(before);
  std::string text = written.str();
  // The burst of 10 plus one line for a second that may pass during the loop make 11, against 200
  // rooms created and closed.
  EXPECT_LE(std::count(text.begin(), text.end(), '\n'), 11);
  // Guards against passing on an empty log: the budget must thin the lines out, not silence them.
  EXPECT_NE(text.find("Room"), std::string::npos);
}

}  // namespace
}  // namespace korvo
