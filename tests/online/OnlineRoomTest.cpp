// The player's truck, trailer and walker, and another player's truck, through korvo-server running as a
// process of its own on loopback.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "content/online/OnlineVehicles.h"
#include "freight/REALCarga.h"
#include "online/remote/CreateGhost.h"
#include "online/remote/ReceiverSounds.h"
#include "online/remote/Representation.h"
#include "online/senders/PlayerSender.h"
#include "online/senders/ReboqueSender.h"
#include "online/senders/TruckSend.h"
#include "online/wire/SyncSchema.h"
#include "platform/audio/AudioSource.h"
#include "platform/net/Net.h"
#include "platform/net/NetworkBehaviour.h"
#include "shell/profile/GData.h"
#include "shell/trucks/Data.h"
#include "shell/zones/Spawning.h"
#include "shell/zones/ZoneManager.h"
#include "support/EngineTest.h"
#include "support/RoomClient.h"

namespace korvo {
namespace {

/// A likeness with a siren and a cargo holder, as the catalogue's twins have.
void BuildLikeness(Object& root) {
  // The siren sits on its own child object and starts inactive, so finding it active later proves
  // that the owner's state reached this likeness and was applied.
  root.Add<FAKECarga>();
  Object& sounds = root.AddChild("Sons");
  auto& receiver = sounds.Add<ReceiverSounds>();
  receiver.sirene = sounds.AddChild("sirene").Add<AudioSource>();
  receiver.sirene->Owner().SetActive(false);
  root.Add<TruckReceive>();
}

/// A port that nothing listens on just now.
uint16_t FreePort(int type) {
  // Binding to port 0 lets the kernel choose a free port, and getsockname then tells which one it
  // chose. UDP and TCP have separate port spaces, so the socket type has to match the later use.
  // Closing the probe releases the port for the server to bind.
  int probe = socket(AF_INET, type, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  EXPECT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t length = sizeof address;
  getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  close(probe);
  return ntohs(address.sin_port);
}

/// The server program beside the tests, started on free ports and stopped with SIGTERM.
class ServerProcess {
 public:
  ServerProcess() : roomPort(FreePort(SOCK_DGRAM)), directoryPort(FreePort(SOCK_STREAM)) {
    // The path is taken from the running test binary and not from the working directory, so the
    // tests can be started from anywhere.
    std::string program =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "korvo-server").string();
    std::vector<std::string> words = {program, "--port", std::to_string(roomPort), "--directory-port",
                                      std::to_string(directoryPort)};
    // The pointers refer to the characters inside words, so words must stay alive and unchanged
    // until posix_spawn returns. The list has to end with a null pointer.
    std::vector<char*> argv;
    argv.reserve(words.size());
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    EXPECT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    EXPECT_TRUE(Listening()) << "korvo-server did not come up";
  }
  ~ServerProcess() {
    // The server gets the chance to shut down by itself, and waitpid both collects the child and
    // yields its status. Ending by a signal or with a code other than 0 fails the test, so the
    // shutdown path is checked after each test of this fixture.
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "it did not stop cleanly";
  }

  uint16_t RoomPort() const { return roomPort; }

 private:
  /// Once the directory takes connections, the rooms do too: both are bound before either serves.
  bool Listening() const {
    // A hundred attempts with 50 ms between them give the server about five seconds to come up.
    // Each attempt takes a new socket, because one whose connect has failed can't be relied on for
    // another try.
    for (int attempt = 0; attempt < 100; ++attempt) {
      int probe = socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in address{
          .sin_family = AF_INET, .sin_port = htons(directoryPort), .sin_addr = {htonl(INADDR_LOOPBACK)}};
      bool up = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
      close(probe);
      if (up) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  pid_t pid = 0;
  uint16_t roomPort, directoryPort;
};

// Each test gets a server process of its own, a client inside the engine and, where needed, a
// second player. That second player is a bare RoomClient, which shows what goes over the wire
// without a second engine.
class OnlineRoomTest : public EngineTest {
 protected:
  OnlineRoomTest() {
    server = std::make_unique<ServerProcess>();

    // Two trucks are listed, so truck number 1 differs from the default-looking 0. They exist
    // before the manager fills its spawn prefabs.
    auto& data = Assets::Create<Data>("TruckData/Data");
    for (int i = 0; i < 2; ++i) {
      auto& truck = Assets::Create<TruckMenu>("TruckData/" + std::to_string(i));
      truck.ghost = {"Likeness", BuildLikeness};
      data.trucks.push_back(&truck);
    }
    manager = &Make<NetworkManager>([&](NetworkManager& m) {
      m.port = server->RoomPort();
      FillSpawnPrefabs(m);
    });
  }
  ~OnlineRoomTest() override {
    // The second client goes before the server, whose destructor waits for the process to end.
    other.reset();
    server.reset();
    TakeLog("");
  }

  // Waits in real time, because the server runs by its own clock in another process. Each round
  // pumps the second client, if there is one, and runs one engine frame; without that neither side
  // would take in its messages. The condition is tested before the deadline, so it is tried at
  // least once even with zero seconds.
  bool Until(const std::function<bool()>& condition, double seconds = 5) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > end) return false;
      if (other) other->Pump(0);
      engine->Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
  }

  // The order matters: the request for a room needs a connection, the server's answer brings the
  // code, and only then does the client declare itself ready. The code is kept in roomCode for a
  // second player to join with.
  void EnterRoom() {
    std::string code;
    NetClient::RegisterHandler<RoomCodeMessage>([&code](const RoomCodeMessage& m) { code = m.code; });
    manager->StartClient();
    ASSERT_TRUE(Until([] { return NetClient::IsConnected(); }));
    NetClient::Send(CreateRoomMessage{"game-device", 4});
    ASSERT_TRUE(Until([&] { return !code.empty(); }));
    roomCode = code;
    NetClient::SetReady();
  }

  // Returns the first network object with the wanted ownership that carries a T, or null. Passing
  // false finds what belongs to the other player.
  template <class T>
  T* Find(bool owned) {
    for (NetworkObject* object : NetworkObject::All())
      if (object->IsOwned() == owned)
        if (T* found = object->Get<T>()) return found;
    return nullptr;
  }

  std::unique_ptr<ServerProcess> server;
  std::unique_ptr<RoomClient> other;
  NetworkManager* manager = nullptr;
  std::string roomCode;
};

TEST_F(OnlineRoomTest, ThePlayersTruckIsSeenByOthersAndTheirsGetsALikenessHere) {
  EnterRoom();
  GData::MyName = "Zé";
  GData::AvatarCode = "avatar-1";
  // Zone 2 and area 4 differ on purpose of the check: were scene and local mixed up, the waits
  // below would run out.
  ZoneManager::CurrentZone = 2;
  SetLocalCount::Local = 4;
  auto& send = Make<TruckSend>([](TruckSend& s) { s.truckID = 1; });
  // The link to the synced twin is filled only once the spawn has gone to the server and back, so
  // it has to be waited for before it is dereferenced.
  ASSERT_TRUE(Until([] { return TruckSend::sync.Get() != nullptr; }));
  TruckSync& mine = *TruckSend::sync;
  EXPECT_TRUE(mine.IsOwned());
  EXPECT_EQ(mine.prefab, 1);
  ASSERT_TRUE(Until([&] { return mine.profile.nome == "Zé" && mine.scene == 2; }));
  EXPECT_EQ(mine.profile.avatar, "avatar-1");
  // The room passes loop states to the others only, so the truck keeps its own area, which the tiles count.
  ASSERT_TRUE(Until([&] { return mine.local == 4; }));
  // The assertion ends the test here if the hook is unset, before the next line calls it.
  ASSERT_TRUE(UISelectSpawn::PlayersIn);
  EXPECT_EQ(UISelectSpawn::PlayersIn(4), 1);

  // Another player joins and sees the truck as it stands.
  other = std::make_unique<RoomClient>(server->RoomPort());
  ASSERT_TRUE(other->JoinRoom(roomCode, "other-device"));
  other->Ready();
  // The owned flag is told from the receiver's point of view, so for the newcomer the game's truck
  // is the spawn that isn't owned.
  auto seen = other->TakeIf([](const RoomClient::Message& m) {
    return m.id == NetProtocol::kSpawn && !SpawnedObject::Read(m).owned;
  });
  ASSERT_TRUE(seen);
  SpawnedObject spawned = SpawnedObject::Read(*seen);
  // The reads must follow the order in which the state was written, since the fields carry no
  // names: user ID, the 16-bit truck number 1, the zone byte 2, then the profile. One read too
  // many or of the wrong width would shift all that follow.
  NetReader state(spawned.state);
  EXPECT_EQ(state.Text(), mine.userID);
  EXPECT_EQ(state.U16(), 1);
  EXPECT_EQ(state.Byte(), 2);
  EXPECT_EQ(UserProfile::Read(state).nome, "Zé");

  // A cargo change is sent as the truck's load.
  REALCarga::OnCarga.Raise(7);
  EXPECT_TRUE(Until([&] { return mine.carga == 7; }));

  // The other player's truck, with its siren on, gets a likeness here after three seconds.
  other->Send(SpawnMessage{Prefab::Truck, 0});
  auto theirs = other->TakeIf([](const RoomClient::Message& m) {
    return m.id == NetProtocol::kSpawn && SpawnedObject::Read(m).owned;
  });
  ASSERT_TRUE(theirs);
  // Commands name their target by this id, so the other player can send none before its own spawn
  // has arrived.
  uint32_t theirId = SpawnedObject::Read(*theirs).netId;
  // The siren byte is 1 and the zone byte is 2, equal to CurrentZone here, which is why the
  // likeness is expected to be visible further down.
  NetWriter one, scene;
  one.Byte(1);
  scene.Byte(2);
  other->Command(theirId, CallIds::kTruckSendSirene, one);
  other->Command(theirId, CallIds::kTruckSendScene, scene);
  // Find gives null until the spawn arrives, and the left operand keeps the right one from
  // dereferencing it.
  ASSERT_TRUE(Until([&] { return Find<TruckSync>(false) && Find<TruckSync>(false)->sirene == 1; }));
  TruckSync& remote = *Find<TruckSync>(false);
  EXPECT_EQ(TruckSync::AllTruck.size(), 2u);
  // The likeness comes three seconds after the twin, so the usual limit of five seconds is widened
  // to six.
  ASSERT_TRUE(Until([&] { return remote.receive.Get() != nullptr; }, 6));
  TruckReceive& likeness = *remote.receive;
  EXPECT_EQ(likeness.Owner().Parent(), &remote.Owner());
  EXPECT_TRUE(likeness.Owner().Active());  // both in zone 2
  ASSERT_TRUE(likeness.sounds);
  EXPECT_TRUE(likeness.sounds->sirene->Owner().ActiveSelf());
  EXPECT_FALSE(mine.Get<CreateGhost>()->spawned);  // the player's own truck has none

  NetWriter off;
  off.Byte(0);
  other->Command(theirId, CallIds::kTruckSendSirene, off);
  // The lambda looks at the likeness and not at the synced value, so it covers the whole way from
  // the command to the sound object.
  EXPECT_TRUE(Until([&] { return !likeness.sounds->sirene->Owner().ActiveSelf(); }));
  send.Owner().Destroy();
}

TEST_F(OnlineRoomTest, TheWalkerReportsNinetyNineWhilePutAway) {
  EnterRoom();
  ZoneManager::CurrentZone = 4;
  PlayerSender* sender = nullptr;
  // The walker is created with no parent inside Assemble, and its address is carried out through
  // the captured pointer.
  Assemble([&] { sender = &Object::Create("Personagem").Add<PlayerSender>(); });
  ASSERT_TRUE(Until([] { return NetworkObject::All().size() == 1; }));
  EXPECT_FALSE(sender->Owner().ActiveSelf());  // put away after its first frame
  // The link is made even though the walker's object is already inactive by now.
  ASSERT_TRUE(Until([&] { return sender->sync.Get() != nullptr; }));
  PlayerSync& twin = *sender->sync;
  // A few frames pass so that a late report of zone 4 would have time to overwrite the mark.
  Frames(5);
  EXPECT_EQ(twin.scene, PlayerSync::kPutAway);

  ZoneManager::OnLoadZone.Raise(6);  // a zone load while driving tells nothing of where the walker is
  Frames(5);
  EXPECT_EQ(twin.scene, PlayerSync::kPutAway);

  sender->Owner().SetActive(true);  // out of the truck
  // Once active, the walker reports the current zone, which is still 4; the 6 raised above was
  // only an event and never became CurrentZone.
  EXPECT_TRUE(Until([&] { return twin.scene == 4; }));
  sender->Owner().SetPosition({10, 0, 3});
  // Exact comparison works because these small whole numbers have exact float values and should
  // cross the wire unaltered.
  EXPECT_TRUE(Until([&] { return twin.Owner().Position() == Vec3(10, 0, 3); }));
  sender->Owner().SetActive(false);
  EXPECT_TRUE(Until([&] { return twin.scene == PlayerSync::kPutAway; }));
  EXPECT_FALSE(twin.Get<CreateGhost>()->spawned);
}

TEST_F(OnlineRoomTest, TheTrailerIsSpawnedBoundAndRemovedWithItsJob) {
  EnterRoom();
  ZoneManager::CurrentZone = 3;
  // The second player joins before the trailer exists, so it gets the spawn as it happens and not
  // as part of the room's state on joining.
  other = std::make_unique<RoomClient>(server->RoomPort());
  ASSERT_TRUE(other->JoinRoom(roomCode, "other-device"));
  other->Ready();
  auto& sender = Make<ReboqueSender>([](ReboqueSender& s) { s.reboqueID = 5; });
  ASSERT_TRUE(Until([&] { return sender.sync.Get() != nullptr; }));
  ReboqueSync& twin = *sender.sync;
  EXPECT_EQ(twin.prefab, 5);
  EXPECT_TRUE(Until([&] { return twin.scene == 3; }));
  // No filter on ownership is needed, as the trailer is the only object spawned in this room.
  auto seen = other->TakeIf([](const RoomClient::Message& m) { return m.id == NetProtocol::kSpawn; });
  ASSERT_TRUE(seen);
  // The id is kept now because the twin will be gone when the destroy message has to be matched to
  // it.
  uint32_t netId = SpawnedObject::Read(*seen).netId;

  sender.Owner().Destroy();  // the job ends
  // Looks through the received messages without taking any out, so Until can call it again and
  // again. A reader is made afresh for each message, and the id at the start of the body is read
  // only when the message is a destroy.
  auto destroyed = [&] {
    return std::ranges::any_of(other->received, [&](const RoomClient::Message& m) {
      NetReader in = m.Reader();
      return m.id == NetProtocol::kDestroy && in.VarUint() == netId;
    });
  };
  // The removal has to show on both sides: as a message to the other player and as an empty list
  // in the game itself.
  EXPECT_TRUE(Until(destroyed));
  EXPECT_TRUE(Until([] { return NetworkObject::All().empty(); }));
}

}  // namespace
}  // namespace korvo
