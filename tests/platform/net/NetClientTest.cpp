#include "platform/net/Net.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "online/wire/SyncSchema.h"
#include "platform/net/NetObjects.h"
#include "platform/net/NetTransform.h"
#include "platform/net/NetworkBehaviour.h"
#include "server/Server.h"
#include "support/EngineTest.h"
#include "support/LocalServer.h"
#include "support/LossyLink.h"
#include "support/RoomClient.h"

namespace korvo {
namespace {

/// Reads a truck's fields the way the game's networked truck does, and tells what happened to it.
class ProbeSync : public NetworkBehaviour {
 public:
  static inline std::vector<std::string> events;
  std::string userID;
  uint16_t prefab = 0;
  uint8_t scene = 0;
  size_t wheels = 0;
  std::vector<uint16_t> calls;

  void SendScene(uint8_t value) {
    NetWriter argument;
    argument.Byte(value);
    SendCommand(CallIds::kTruckSendScene, "SendScene", argument);
  }

 protected:
  void ReadState(NetReader& in, bool initial) override {
    uint64_t mask = initial ? kAllFields : in.VarUint();
    const std::vector<WireShape>& fields = LayoutOf(Prefab::Truck).fields;
    for (size_t i = 0; i < fields.size(); ++i) {
      if (!(mask & uint64_t{1} << i)) continue;
      if (i == 0)
        userID = in.Text();
      else if (i == 1)
        prefab = in.U16();
      else if (i == 2)
        scene = in.Byte();
      else
        SkipShape(in, fields[i]);
    }
  }
  void ReadList(int index, NetReader& in) override {
    if (index == 0) wheels = ReadWheels(in).size();
  }
  void OnRpc(uint16_t callId, NetReader& in) override {
    calls.push_back(callId);
    in.Raw(in.Remaining());
  }
  void OnStartClient() override { events.push_back("client " + userID); }
  void OnStartAuthority() override { events.push_back("authority " + userID); }
  void OnStopClient() override { events.push_back("stop " + userID); }
};

class NetClientTest : public EngineTest {
 protected:
  NetClientTest() {
    ServerOptions options;
    options.rooms.goodbyeTime = 0.2;  // this game cannot answer while the server stops on its thread
    server = StartLocalServer(options);
    EXPECT_TRUE(server);
    ProbeSync::events.clear();
    manager = &Make<NetworkManager>([&](NetworkManager& m) {
      m.port = server->RoomPort();
      m.spawnPrefabs[0] = Template{"Truck", [](Object& root) {
                                     root.Add<ProbeSync>();
                                     root.Add<NetTransform>();
                                   }};
    });
    NetClient::OnConnected().Add(manager, [this] { ++connects; });
    NetClient::OnDisconnected().Add(manager, [this] {
      ++disconnects;
      objectsAtDisconnect = NetworkObject::All().size();
    });
  }
  ~NetClientTest() override {
    them.reset();  // says goodbye while the server still listens
    server->Stop();
    TakeLog("");
  }

  /// Runs frames in real time, as the game does with a window. The limit leaves room for resending over the
  /// lossy link on a machine busy with other tests.
  bool Until(const std::function<bool()>& condition, double seconds = 6) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine->Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
  }

  /// Connects the game and puts it in a new room with its truck.
  ProbeSync* EnterWithTruck(uint8_t prefabID) {
    std::string code;
    NetClient::RegisterHandler<RoomCodeMessage>([&code](const RoomCodeMessage& m) { code = m.code; });
    manager->StartClient();
    EXPECT_TRUE(Until([] { return NetClient::IsConnected(); }));
    NetClient::Send(CreateRoomMessage{"game-device", 4});
    EXPECT_TRUE(Until([&] { return !code.empty(); }));
    roomCode = code;
    NetClient::SetReady();
    NetClient::Send(SpawnMessage{Prefab::Truck, prefabID});
    EXPECT_TRUE(Until([] { return !NetworkObject::All().empty(); }));
    return NetworkObject::All().empty() ? nullptr : NetworkObject::All()[0]->Get<ProbeSync>();
  }

  ProbeSync* Remote() {
    for (NetworkObject* object : NetworkObject::All())
      if (!object->IsOwned()) return object->Get<ProbeSync>();
    return nullptr;
  }

  /// Another player joins the room and spawns a truck; its number, or 0 when it did not come, here and there.
  uint32_t OtherPlayersTruck(RoomClient& other, double patience = 3) {
    if (!other.JoinRoom(roomCode, "other-device")) return 0;
    other.Ready();
    other.Send(SpawnMessage{Prefab::Truck, 0});
    auto theirs = other.TakeIf([](const RoomClient::Message& m) {
      return m.id == NetProtocol::kSpawn && SpawnedObject::Read(m).owned;
    });
    if (!theirs || !Until([&] { return Remote() != nullptr; }, patience)) return 0;
    return SpawnedObject::Read(*theirs).netId;
  }

  /// Enters with a truck, and another player joins with one: that truck's twin here, or null when it did not
  /// come. The other player is `them`, and their truck's number `theirId`.
  Object* MeetOtherTruck(double patience = 3) {
    if (!EnterWithTruck(0)) return nullptr;
    them = std::make_unique<RoomClient>(server->RoomPort());
    theirId = OtherPlayersTruck(*them, patience);
    return theirId ? &Remote()->Owner() : nullptr;
  }

  /// The other player's truck at `x` along the x axis, as its pose taken at `senderTime` tells.
  static void SendPose(RoomClient& other, uint32_t netId, float senderTime, float x, uint8_t flags = 0) {
    NetWriter body;
    body.VarUint(netId);
    PoseBody{senderTime, flags, {x, 0, 0}}.Write(body);
    other.Send(NetProtocol::kPose, body, NetProtocol::kUnreliable);
  }

  std::unique_ptr<Server> server;
  std::unique_ptr<RoomClient> them;
  uint32_t theirId = 0;
  NetworkManager* manager = nullptr;
  std::string roomCode;
  int connects = 0, disconnects = 0;
  size_t objectsAtDisconnect = 99;
};

TEST_F(NetClientTest, BuildsWhatTheServerSpawnsAndCarriesCommandsBothWays) {
  // A handler that reads past its message is warned about, and the connection carries on.
  NetClient::RegisterHandler(OwnerRoomMessage::kId, [](NetReader& in) {
    in.Text();
    in.U32();
  });
  ProbeSync* mine = EnterWithTruck(5);
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(connects, 1);
  EXPECT_TRUE(mine->IsOwned());
  EXPECT_EQ(mine->prefab, 5);
  ASSERT_FALSE(mine->userID.empty());
  EXPECT_EQ(ProbeSync::events,
            (std::vector<std::string>{"client " + mine->userID, "authority " + mine->userID}));

  RoomClient other(server->RoomPort());
  ASSERT_TRUE(other.JoinRoom(roomCode, "other-device"));
  other.Ready();
  other.Send(SpawnMessage{Prefab::Truck, 2});
  auto theirs = other.TakeIf([](const RoomClient::Message& m) {
    return m.id == NetProtocol::kSpawn && SpawnedObject::Read(m).owned;
  });
  ASSERT_TRUE(theirs);
  ASSERT_TRUE(Until([&] { return Remote() != nullptr; }));
  ProbeSync* remote = Remote();
  EXPECT_FALSE(remote->IsOwned());
  EXPECT_EQ(remote->prefab, 2);

  // The other player's changes, lists and calls arrive; the game's own command reaches the server.
  uint32_t theirId = SpawnedObject::Read(*theirs).netId;
  NetWriter scene, wheels, loop;
  scene.Byte(7);
  WriteWheels(wheels, {{}, {}, {}});
  TruckLoopState{}.Write(loop);
  other.Command(theirId, CallIds::kTruckSendScene, scene);
  other.Command(theirId, CallIds::kTruckSendWheelData, wheels);
  other.Command(theirId, CallIds::kTruckSendLoopState, loop, 1);
  EXPECT_TRUE(Until([&] { return remote->scene == 7 && remote->wheels == 3 && !remote->calls.empty(); }));
  EXPECT_EQ(remote->calls[0], CallIds::kTruckRpcLoopState);

  // Messages keep coming while the game is paused.
  Time::SetScale(0);
  scene.Clear();
  scene.Byte(6);
  other.Command(theirId, CallIds::kTruckSendScene, scene);
  EXPECT_TRUE(Until([&] { return remote->scene == 6; }));
  Time::SetScale(1);

  mine->SendScene(3);
  EXPECT_TRUE(Until([&] { return mine->scene == 3; }));
  EXPECT_TRUE(other.Take(NetProtocol::kState));

  remote->SendScene(4);  // not this player's: nothing goes out
  EXPECT_TRUE(TakeLog("Command SendScene not sent"));

  // Commands run on the server only: one that reaches this client is named in an error and not run.
  NetWriter stray;
  stray.VarUint(mine->NetId());
  stray.Byte(0);
  stray.U16(CallIds::kTruckSendScene);
  stray.Byte(9);
  NetReader strayIn(stray.Bytes());
  NetObjects::Handle(NetProtocol::kCommand, strayIn);
  EXPECT_TRUE(TakeLog("Command 59870 called on client."));
  EXPECT_EQ(mine->scene, 3);
  EXPECT_TRUE(mine->calls.empty());

  other.Send(KickRoomMessage{mine->userID});  // refused: the other does not own the room
  other.Pump(0.2);
  Frames(2);
  EXPECT_TRUE(NetClient::IsConnected());
  EXPECT_TRUE(TakeLog("Dropped a malformed message"));
}

TEST_F(NetClientTest, ServerGoneDestroysEveryObjectThenDisconnects) {
  ASSERT_NE(EnterWithTruck(1), nullptr);
  server->Stop();
  EXPECT_TRUE(Until([&] { return disconnects == 1; }));
  EXPECT_EQ(objectsAtDisconnect, 0u);
  EXPECT_FALSE(NetClient::IsConnected());
  Frames(2);
  EXPECT_EQ(disconnects, 1);
  EXPECT_EQ(ProbeSync::events.back().substr(0, 5), "stop ");
}

TEST_F(NetClientTest, DestroyingTheManagerEndsTheConnection) {
  ASSERT_NE(EnterWithTruck(1), nullptr);
  manager->Owner().Destroy();
  Frames(1);
  EXPECT_EQ(disconnects, 1);
  EXPECT_FALSE(NetClient::IsActive());
  EXPECT_EQ(NetworkManager::Singleton(), nullptr);
  EXPECT_TRUE(NetworkObject::All().empty());
}

TEST_F(NetClientTest, RemoteTwinsGlideEveryStepAndSnapOnJumps) {
  Object* twin = MeetOtherTruck();
  ASSERT_NE(twin, nullptr);
  Vec3 spawnedAt = twin->Position();

  // The other player drives along x at 10 m/s and sends its pose 20 times a second, a little unevenly.
  auto start = std::chrono::steady_clock::now();
  auto sendPose = [&](float x, uint8_t flags) {
    SendPose(*them, theirId, std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count(),
             x, flags);
  };
  EXPECT_EQ(twin->Position(), spawnedAt);  // nothing received yet: it stays where it was spawned
  std::vector<float> xs;
  double nextSend = 0;
  for (int frame = 0; frame < 100; ++frame) {
    double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (t >= nextSend) {
      sendPose(static_cast<float>(10 * t), 0);
      nextSend += frame % 3 == 0 ? 0.04 : 0.055;
    }
    them->Pump(0);
    engine->Frame();
    xs.push_back(twin->Position().x);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Past the first half second, every step moves it on, by about what 10 m/s gives a real step.
  std::vector<float> moves;
  for (size_t i = 40; i < xs.size(); ++i) moves.push_back(xs[i] - xs[i - 1]);
  std::sort(moves.begin(), moves.end());
  EXPECT_GT(moves.front(), 0.f);
  float median = moves[moves.size() / 2];
  EXPECT_GT(median, 0.1f);
  EXPECT_LT(moves.back(), 4 * median);
  EXPECT_GT(Remote()->Get<NetTransform>()->Delay(), 0.05f);

  sendPose(5000, NetProtocol::kPoseJump);
  EXPECT_TRUE(Until([&] { return twin->Position().x == 5000; }, 1));

  // A short jump whose own pose was lost is told by the count of jumps in the poses after it: the twin is
  // never seen on the way.
  bool between = false;
  EXPECT_TRUE(Until(
      [&] {
        sendPose(5010, 1 << NetProtocol::kPoseLegShift);
        between |= twin->Position().x > 5000 && twin->Position().x < 5010;
        return twin->Position().x == 5010;
      },
      1));
  EXPECT_FALSE(between);
}

TEST_F(NetClientTest, ATwinGoesOnThroughAGapInItsPoses) {
  Object* twin = MeetOtherTruck();
  ASSERT_NE(twin, nullptr);

  // Driving along x at 10 m/s, 20 poses a second, but none for a fifth of a second in the middle, as
  // when a few datagrams in a row are lost.
  auto start = std::chrono::steady_clock::now();
  std::vector<float> xs;
  double nextSend = 0;
  for (int frame = 0; frame < 120; ++frame) {
    double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (t >= nextSend) {
      if (t < 1.5 || t > 1.7) SendPose(*them, theirId, static_cast<float>(t), static_cast<float>(10 * t));
      nextSend += 0.05;
    }
    them->Pump(0);
    engine->Frame();
    xs.push_back(twin->Position().x);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Past the first second it never stands still, and never leaps to catch up.
  std::vector<float> moves;
  for (size_t i = 50; i < xs.size(); ++i) moves.push_back(xs[i] - xs[i - 1]);
  std::sort(moves.begin(), moves.end());
  float median = moves[moves.size() / 2];
  EXPECT_GT(moves.front(), 0.f);
  EXPECT_LT(moves.back(), 2.5f * median);
}

TEST_F(NetClientTest, OverALossyLinkStateArrivesAndTwinsStillGlide) {
  LossyLink link({.loss = 10, .delay = 150, .jitter = 20, .reorder = 5, .seed = 3}, "127.0.0.1",
                 server->RoomPort());
  link.RunInBackground();
  manager->port = link.Port();
  Object* twin = MeetOtherTruck(5);
  ASSERT_NE(twin, nullptr);

  auto start = std::chrono::steady_clock::now();
  std::vector<float> xs;
  double nextSend = 0;
  int scene = 0;
  for (int frame = 0; frame < 150; ++frame) {
    double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (t >= nextSend) {
      SendPose(*them, theirId, static_cast<float>(t), static_cast<float>(10 * t));
      nextSend += 0.05;
    }
    if (frame % 10 == 0 && scene < 8) {  // reliable changes, some of whose datagrams the link loses
      NetWriter argument;
      argument.Byte(static_cast<uint8_t>(++scene));
      them->Command(theirId, CallIds::kTruckSendScene, argument);
    }
    them->Pump(0);
    engine->Frame();
    xs.push_back(twin->Position().x);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(Until([&] { return Remote()->scene == 8; }, 5));

  // Past the first second, nearly every step moves it on, and none by a leap.
  std::vector<float> moves;
  for (size_t i = 60; i < xs.size(); ++i) moves.push_back(xs[i] - xs[i - 1]);
  size_t still = std::count_if(moves.begin(), moves.end(), [](float m) { return m <= 0; });
  EXPECT_LE(still, moves.size() / 20);
  std::sort(moves.begin(), moves.end());
  float median = moves[moves.size() / 2];
  EXPECT_GT(median, 0.1f);
  EXPECT_LT(moves.back(), 4 * median);
}

/// Runs the game's frames as a game in real time does: a frame of some steps, then a wait for the
/// machine's clock when the game is ahead of it; frames come back to back when it fell behind.
class PacedFrames {
 public:
  explicit PacedFrames(Engine& engine) : engine(engine) {}
  double Seconds() const { return std::chrono::duration<double>(Clock::now() - start).count(); }
  void Frame(int steps = 1) {
    engine.Frame(steps * Time::kStep);
    this->steps += steps;
    std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(this->steps * Time::kStep)));
  }
  /// The machine is busy elsewhere: no frame runs for that long, and the steps missed run afterwards.
  void Stall(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

 private:
  using Clock = std::chrono::steady_clock;
  Engine& engine;
  Clock::time_point start = Clock::now();
  int64_t steps = 0;
};

/// Where its object was after every physics step, once the others have placed it.
class StepTrail : public Component {
 public:
  std::vector<float> xs;

 protected:
  int Order() const override { return 1000; }
  void OnStep() override { xs.push_back(Owner().Position().x); }
};

TEST_F(NetClientTest, PosesAreStampedAsFarApartAsTheStepsTheyWereTakenIn) {
  ProbeSync* mine = EnterWithTruck(0);
  ASSERT_NE(mine, nullptr);
  RoomClient other(server->RoomPort());
  ASSERT_NE(OtherPlayersTruck(other), 0u);
  uint32_t myId = mine->Get<NetworkObject>()->NetId();
  other.received.clear();

  // This game drives along x at 10 m/s; twice its frames stop coming for a while, and the steps it
  // missed then run one after the other as fast as the machine allows.
  PacedFrames paced(*engine);
  for (int step = 0; step < 150; ++step) {
    if (step == 40) paced.Stall(0.3);
    if (step == 100) paced.Stall(0.6);
    mine->Owner().SetPosition({10 * Time::kStep * static_cast<float>(step), 0, 0});
    paced.Frame();
    other.Pump(0);
  }
  other.Pump(0.3);

  std::vector<std::pair<float, float>> poses;  // sender time, x
  for (const RoomClient::Message& message : other.received) {
    if (message.id != NetProtocol::kPose) continue;
    NetReader in = message.Reader();
    if (in.VarUint() != myId) continue;
    std::optional<PoseBody> pose = PoseBody::Read(in);
    ASSERT_TRUE(pose);
    poses.emplace_back(pose->senderTime, pose->position.x);
  }
  ASSERT_GT(poses.size(), 50u);
  // Read by their stamps, the poses never go faster than the truck did.
  for (size_t i = 1; i < poses.size(); ++i) {
    float span = poses[i].first - poses[i - 1].first;
    ASSERT_GT(span, 0.f) << "pose " << i;
    EXPECT_LT((poses[i].second - poses[i - 1].second) / span, 10.5f) << "pose " << i;
  }
}

TEST_F(NetClientTest, ATwinGlidesThroughLateFramesOnBothSidesAndStopsWithoutCreeping) {
  Object* twin = MeetOtherTruck();
  ASSERT_NE(twin, nullptr);

  // The other player's truck, 20 poses a second on its own clock: 10 m/s along x, braking from 6 s on to
  // stand still at 8 s.
  auto xAt = [](double t) {
    constexpr double kBrakeAt = 6, kStopAt = 8;
    if (t < kBrakeAt) return 10 * t;
    double braking = std::min(t, kStopAt) - kBrakeAt;
    return 10 * kBrakeAt + 10 * braking - 2.5 * braking * braking;
  };
  auto send = [&](int index) {
    double t = index * 0.05;
    SendPose(*them, theirId, static_cast<float>(t), static_cast<float>(xAt(t)));
  };
  // Which poses go when: held back and sent together, as after the other game's own late frame; a run
  // of them lost; two overtaking each other; one twice.
  auto due = [](int index) {
    if (index >= 40 && index < 47) return 47 * 0.05;
    return index * 0.05;
  };
  auto lost = [](int index) { return index >= 70 && index < 75; };

  PacedFrames paced(*engine);
  const std::vector<float>& xs = twin->Add<StepTrail>().xs;
  int next = 0;
  while (xs.size() < 500) {
    if (xs.size() == 150) paced.Stall(0.4);  // this game's frames come late
    double now = paced.Seconds();
    for (; next <= 200 && due(next) <= now; ++next) {
      if (lost(next)) continue;
      if (next == 90) {
        send(91);
        send(90);
        ++next;
        continue;
      }
      send(next);
      if (next == 110) send(next);
    }
    them->Pump(0);
    paced.Frame(xs.size() >= 200 && xs.size() < 260 ? 5 : 1);  // for a while, as slowly as a busy window
  }

  // Once under way, it goes on every step by about what 10 m/s gives a step, and never leaps.
  for (size_t i = 60; i < 300; ++i) {
    float move = xs[i] - xs[i - 1];
    EXPECT_GT(move, 0.1f) << "step " << i;
    EXPECT_LT(move, 0.26f) << "step " << i;
  }
  // It slows down to stand where the truck stopped, never going back, and stays there.
  for (size_t i = 300; i < xs.size(); ++i) EXPECT_GE(xs[i] - xs[i - 1], -0.01f) << "step " << i;
  for (size_t i = xs.size() - 50; i < xs.size(); ++i) EXPECT_NEAR(xs[i], xAt(8), 0.01) << "step " << i;
}

TEST_F(NetClientTest, ATwinThatMissedTheStartOrTheEndOfAMoveMakesItGoodWithoutASpurt) {
  Object* twin = MeetOtherTruck();
  ASSERT_NE(twin, nullptr);

  // The other truck stands, sets off at 10 m/s at once at 1.5 s and stops dead at 3 s; the first poses
  // that tell of either are lost.
  auto xAt = [](double t) { return 10 * std::clamp(t - 1.5, 0.0, 1.5); };
  auto send = [&](int index) {
    double t = index * 0.05;
    SendPose(*them, theirId, static_cast<float>(t), static_cast<float>(xAt(t)));
  };
  PacedFrames paced(*engine);
  const std::vector<float>& xs = twin->Add<StepTrail>().xs;
  int next = 0;
  while (xs.size() < 450) {
    for (; next * 0.05 <= paced.Seconds(); ++next)
      if ((next < 31 || next > 34) && (next < 61 || next > 66)) send(next);
    them->Pump(0);
    paced.Frame();
  }
  // It sets off late, and makes up for it no faster than a little over its own pace.
  float fastest = 0;
  for (size_t i = 1; i < 150; ++i) fastest = std::max(fastest, xs[i] - xs[i - 1]);
  EXPECT_GT(fastest, 0.19f);
  EXPECT_LT(fastest, 0.25f) << fastest;
  // Gone on past the stop, it comes back without a leap, and stands where the truck stopped.
  for (size_t i = 150; i < xs.size(); ++i) EXPECT_LT(std::abs(xs[i] - xs[i - 1]), 0.25f) << i;
  for (size_t i = xs.size() - 20; i < xs.size(); ++i) EXPECT_NEAR(xs[i], 15, 0.01f) << i;
}

}  // namespace
}  // namespace korvo
