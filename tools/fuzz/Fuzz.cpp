// korvo-fuzz: feeds mutated messages to everything that reads bytes from the network, on the server
// (datagram framing, the room's messages, commands, poses, voice) and on the client (the layer's spawn,
// state, list, call and pose messages and the room's records). It starts from valid traffic, changes it at
// random and runs until the time is up; a crash or a sanitizer's report is the finding.
#include <fmt/core.h>
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <filesystem>
#include <random>

#include "online/wire/SyncSchema.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/net/Net.h"
#include "platform/net/NetObjects.h"
#include "platform/net/NetTransform.h"
#include "platform/net/wire/VoiceProtocol.h"
#include "platform/scene/Component.h"
#include "server/RoomServer.h"

namespace korvo {
namespace {

using Bytes = std::vector<uint8_t>;

/// Reads the fields of whatever kind it stands for, as the game's networked classes do.
class FuzzSync : public NetworkBehaviour {
 public:
  Prefab kind = Prefab::Truck;

 protected:
  // The full state carries no mask on the wire, so every field is read; a later one opens with a
  // mask in which bit i stands for field i. A mask of 5, for example, reads fields 0 and 2 and
  // takes no bytes for field 1.
  void ReadState(NetReader& in, bool initial) override {
    const KindLayout& layout = LayoutOf(kind);
    uint64_t mask = initial ? kAllFields : in.VarUint();
    // The shift is defined only for i below 64, so a layout can have at most 64 fields.
    for (size_t i = 0; i < layout.fields.size(); ++i)
      if (mask & uint64_t{1} << i) SkipShape(in, layout.fields[i]);
  }
  // An index other than 0 or 1 reads nothing and leaves its bytes in the reader.
  void ReadList(int index, NetReader& in) override {
    if (index == 0) ReadWheels(in);
    if (index == 1) ReadAccessories(in);
  }
  // The decoded values are thrown away, since only the reading matters here. An unknown call id
  // reads nothing.
  void OnRpc(uint16_t callId, NetReader& in) override {
    if (callId == CallIds::kTruckRpcLoopState) TruckLoopState::Read(in);
    if (callId == CallIds::kReboqueRpcLoopState) ReboqueLoopState::Read(in);
    if (callId == CallIds::kTruckOnReceiveChat) in.Text();
  }
};

// The frame is id, body length, body. The two loops in main that walk a batch rely on this order,
// and on the length to step over a body they do not decode.
Bytes Message(uint16_t id, const NetWriter& body) {
  NetWriter out;
  out.U16(id);
  out.VarUint(body.Size());
  out.Raw(body.Bytes());
  return out.Take();
}
template <class M>
Bytes Message(const M& m) {
  NetWriter body;
  m.Write(body);
  return Message(M::kId, body);
}
// The argument follows the call id with no length of its own, so only the frame's length tells
// where it ends.
Bytes CommandMessage(uint32_t netId, uint16_t call, const std::function<void(NetWriter&)>& argument) {
  NetWriter body;
  body.VarUint(netId);
  body.Byte(0);
  body.U16(call);
  argument(body);
  return Message(NetProtocol::kCommand, body);
}
Bytes PoseMessage(uint32_t netId, int children) {
  NetWriter body;
  body.VarUint(netId);
  PoseBody pose{1.5f, 0, {1, 2, 3}, {}, std::vector<PoseBody::Local>(children)};
  pose.Write(body);
  return Message(NetProtocol::kPose, body);
}

/// A few sessions of valid traffic from three players, by player.
std::vector<std::pair<int, Bytes>> ServerSeeds() {
  // Order matters: the room is made before it is joined, and the spawns come before the commands
  // and poses that name object ids. The int is an index into main's peers.
  std::vector<std::pair<int, Bytes>> s;
  s.emplace_back(0, Message(CreateRoomMessage{"dev-0", 12, 3, 20, true, true}));
  s.emplace_back(1, Message(JoinRoomMessage{"dev-1", "AAAAA"}));
  s.emplace_back(0, Message(NetProtocol::kReady, NetWriter{}));
  s.emplace_back(1, Message(NetProtocol::kReady, NetWriter{}));
  s.emplace_back(0, Message(SpawnMessage{Prefab::Truck, 7}));
  s.emplace_back(0, Message(SpawnMessage{Prefab::Reboque, 2}));
  s.emplace_back(1, Message(SpawnMessage{Prefab::Player, 0}));
  // Each id gets the truck, reboque and player calls alike, so whatever kind an id names, some of
  // the calls are meant for another.
  for (uint32_t netId = 1; netId <= 3; ++netId) {
    s.emplace_back(
        0, CommandMessage(netId, CallIds::kTruckSendChat, [](NetWriter& o) { o.Text("olá, estrada"); }));
    s.emplace_back(0, CommandMessage(netId, CallIds::kTruckSendProfile, [](NetWriter& o) {
                     UserProfile{"Zé", "av"}.Write(o);
                   }));
    s.emplace_back(0, CommandMessage(netId, CallIds::kTruckSendPrimarySkin, [](NetWriter& o) {
                     SkinData{"k", {1, 0, 0, 1}, 0.3f}.Write(o);
                   }));
    s.emplace_back(0, CommandMessage(netId, CallIds::kTruckSendWheelData, [](NetWriter& o) {
                     WriteWheels(o, {{}, {1, 2, 3, 4, {}}});
                   }));
    s.emplace_back(0, CommandMessage(netId, CallIds::kReboqueSendAcessoryData, [](NetWriter& o) {
                     WriteAccessories(o, {{3, "x"}});
                   }));
    s.emplace_back(0, CommandMessage(netId, CallIds::kTruckSendLoopState,
                                     [](NetWriter& o) { TruckLoopState{.lightState = 99}.Write(o); }));
    s.emplace_back(0,
                   CommandMessage(netId, CallIds::kReboqueSendAttached, [](NetWriter& o) { o.Bool(true); }));
    s.emplace_back(1, CommandMessage(netId, CallIds::kPlayerSendScene, [](NetWriter& o) { o.Byte(4); }));
    // Ids 1, 2 and 3 give poses with 1, 2 and 0 children.
    s.emplace_back(0, PoseMessage(netId, static_cast<int>(netId) % 3));
  }
  NetWriter join;
  join.Text("AAAAA");
  join.Text("x");
  s.emplace_back(0, Message(VoiceProtocol::kJoin, join));
  NetWriter frame;
  frame.U16(3);
  frame.Raw(Bytes(40, 7));
  s.emplace_back(1, Message(VoiceProtocol::kFrame, frame));
  s.emplace_back(1, Message(KickRoomMessage{"nobody"}));
  s.emplace_back(0, Message(DespawnMessage{Prefab::Reboque, 0}));
  s.emplace_back(0, Message(VoiceProtocol::kLeave, NetWriter{}));
  return s;
}

// Holds the one generator that both Mutate and main draw from, so an extra draw anywhere shifts
// every choice after it.
class Mutator {
 public:
  explicit Mutator(uint64_t seed) : random(seed) {}
  // Gives 0 to n - 1, and also 0 when n is 0. That 0 is no valid index into an empty vector, so
  // callers that index check for emptiness first.
  size_t Below(size_t n) { return n == 0 ? 0 : random() % n; }

  // Applies one to four edits on top of each other to its own copy, so neither the caller's bytes
  // nor the pool change. The result may be empty, or equal to the input.
  Bytes Mutate(Bytes bytes, const std::vector<Bytes>& pool) {
    int rounds = 1 + static_cast<int>(Below(4));
    for (int r = 0; r < rounds; ++r) {
      switch (Below(8)) {
        case 0:  // flip a bit
          if (!bytes.empty()) bytes[Below(bytes.size())] ^= static_cast<uint8_t>(1 << Below(8));
          break;
        case 1:  // a telling value
          if (!bytes.empty()) {
            static constexpr uint8_t kValues[] = {0, 1, 2, 0x7F, 0x80, 0xF0, 0xF1, 0xF8, 0xF9, 0xFA, 0xFF};
            bytes[Below(bytes.size())] = kValues[Below(sizeof kValues)];
          }
          break;
        case 2:  // cut short
          // The + 1 lets the full length be drawn too: 3 bytes end up as 0 to 3.
          bytes.resize(Below(bytes.size() + 1));
          break;
        case 3:  // insert random bytes
          // The position is drawn once and stays valid because the vector only grows.
          for (size_t n = 1 + Below(8), at = Below(bytes.size() + 1); n > 0; --n)
            bytes.insert(bytes.begin() + static_cast<long>(at), static_cast<uint8_t>(random()));
          break;
        case 4:  // remove a run
          if (!bytes.empty()) {
            // The run is capped by what is left after its start: with 10 bytes and a start at 8,
            // it is 1 or 2 long and never passes the end.
            size_t at = Below(bytes.size()), n = 1 + Below(std::min<size_t>(8, bytes.size() - at));
            bytes.erase(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + n));
          }
          break;
        case 5:  // splice in a piece of another input
          if (!pool.empty()) {
            const Bytes& other = pool[Below(pool.size())];
            // With 10 bytes and a start at 7, the piece is 0 to 3 long. An empty pool entry gives
            // 0 for both, which inserts nothing.
            size_t from = Below(other.size()), n = Below(other.size() - from + 1);
            bytes.insert(bytes.begin() + static_cast<long>(Below(bytes.size() + 1)),
                         other.begin() + static_cast<long>(from),
                         other.begin() + static_cast<long>(from + n));
          }
          break;
        case 6:  // a huge count
          if (bytes.size() > 3) {
            // The start is at most size - 4, so the fourth byte written still lies inside: with 5
            // bytes it is 0 or 1.
            size_t at = Below(bytes.size() - 3);
            bytes[at] = 0xFA;
            bytes[at + 1] = bytes[at + 2] = bytes[at + 3] = 0xFF;
          }
          break;
        default:  // repeat a run, as a flood would
          if (!bytes.empty() && bytes.size() < 4096) {
            // A vector may not insert a range of itself, hence the copy. The limit is tested
            // before doubling, so 4095 bytes can still become 8190.
            Bytes copy = bytes;
            bytes.insert(bytes.end(), copy.begin(), copy.end());
          }
      }
    }
    return bytes;
  }

  std::mt19937_64 random;
};

/// Every reader of the room's bytes over one input.
void ReadEverything(const Bytes& bytes) {
  // Each decoder gets a new reader at the first byte, so where one stops or fails has no effect on
  // the next.
  auto each = [&](auto read) {
    NetReader in(bytes);
    read(in);
  };
  each([](NetReader& in) { CreateRoomMessage::Read(in); });
  each([](NetReader& in) { JoinRoomMessage::Read(in); });
  each([](NetReader& in) { SpawnMessage::Read(in); });
  each([](NetReader& in) { RoomCodeMessage::Read(in); });
  each([](NetReader& in) { ReadWheels(in); });
  each([](NetReader& in) { ReadAccessories(in); });
  each([](NetReader& in) { TruckLoopState::Read(in); });
  each([](NetReader& in) { PoseBody::Read(in); });
  // Counts up to WheelList, so a shape with a higher value would not be tried.
  for (int shape = 0; shape <= static_cast<int>(WireShape::WheelList); ++shape)
    each([shape](NetReader& in) { SkipShape(in, static_cast<WireShape>(shape)); });
}

}  // namespace
}  // namespace korvo

// NOLINTNEXTLINE(bugprone-exception-escape): one that gets this far ends the program with its message
int main(int argc, char** argv) {
  using namespace korvo;
  double seconds = 20;
  uint64_t seed = std::random_device{}();
  CLI::App app{"Feeds mutated network messages to the server's and the client's decoders."};
  app.add_option("--seconds", seconds, "How long to run")->capture_default_str();
  app.add_option("--seed", seed, "Seed of the mutations");
  CLI11_PARSE(app, argc, argv);
  // Shows the seed so that it can be given to --seed again; the clock still decides how many
  // sessions fit in a run.
  fmt::print("korvo-fuzz: seed {}, {} s\n", seed, seconds);

  Mutator mutator(seed);
  std::vector<std::pair<int, Bytes>> serverSeeds = ServerSeeds();
  std::vector<Bytes> pool;
  pool.reserve(serverSeeds.size());
  for (auto& [player, bytes] : serverSeeds) pool.push_back(bytes);

  // The client side runs in a headless engine with templates for the three kinds.
  std::filesystem::path profile = std::filesystem::temp_directory_path() / fmt::format("korvo-fuzz-{}", seed);
  Log::PrintFrom(Log::Level::Error);
  spdlog::set_level(spdlog::level::off);
  uint64_t runs = 0, clientRuns = 0;
  {
    // The enclosing block destroys the engine before its data directory is removed at the end.
    Engine engine(EngineOptions{.dataDir = profile.string(), .seed = 1});
    Assemble([] {
      auto& manager = Object::Create("Network").Add<NetworkManager>();
      for (Prefab kind : {Prefab::Truck, Prefab::Reboque, Prefab::Player})
        manager.spawnPrefabs[static_cast<int>(kind)] =
            Template{"Twin", [kind](Object& root) {
                       // The kind is captured by value because the template outlives the loop
                       // variable.
                       root.Add<FuzzSync>().kind = kind;
                       auto& transform = root.Add<NetTransform>();
                       // One child, while the seeded poses carry 0, 1 or 2, so their counts both
                       // match and differ.
                       transform.children = {Ref<Object>(&root.AddChild("dolly"))};
                     }};
    });

    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The time is checked between sessions only, so one already begun runs to its end.
    while (std::chrono::steady_clock::now() < end) {
      // A fresh server for each session, so that rooms, objects and budgets start over.
      RoomServer server(RoomServerOptions{});
      uint32_t peers[3] = {server.AddLocalPeer(), server.AddLocalPeer(), server.AddLocalPeer()};
      std::vector<Bytes> toClient;
      std::string code, owner;
      // The pair is a copy, so the joins rebuilt below leave the seeds as they were for the next
      // session.
      for (auto [player, bytes] : serverSeeds) {
        // The joins name the room that the first player made, and its owner's id.
        uint16_t seedId = static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
        // The code is still empty if no reply has brought one, as can happen when the create
        // message was mutated.
        if (seedId == JoinRoomMessage::kId) bytes = Message(JoinRoomMessage{"dev-1", code});
        if (seedId == VoiceProtocol::kJoin) {
          NetWriter join;
          join.Text(code);
          join.Text(owner);
          bytes = Message(VoiceProtocol::kJoin, join);
        }
        // About one input in three is mutated; the rest go in whole, so that a session can get
        // past its first steps.
        Bytes input = mutator.Below(3) == 0 ? mutator.Mutate(bytes, pool) : bytes;
        // Replies are collected after every input, so that the room's code can be known by the
        // time the next seed, the join, is built.
        server.ReceiveLocal(peers[player], input);
        server.FlushLocal();
        for (uint32_t peer : peers)
          for (Bytes& sent : server.TakeSent(peer)) {
            NetReader batch(sent);
            // Replies are parsed only until both values are known. The break on failure is what
            // ends the loop when a batch runs out first.
            while (code.empty() || owner.empty()) {
              uint16_t id = batch.U16();
              NetReader in(batch.Raw(static_cast<size_t>(batch.VarUint())));
              if (batch.Failed()) break;
              if (id == RoomCodeMessage::kId) code = RoomCodeMessage::Read(in).code;
              if (id == OwnerRoomMessage::kId) owner = OwnerRoomMessage::Read(in).userID;
            }
            // The pool takes its copy before the move below empties the message. It is kept across
            // sessions, so later mutations splice in pieces of real replies.
            if (pool.size() < 4096) pool.push_back(sent);
            toClient.push_back(std::move(sent));
          }
        ReadEverything(input);
        ++runs;
      }
      // In about a quarter of the sessions the player who made the room drops out before the
      // server is destroyed.
      if (mutator.Below(4) == 0) server.RemoveLocalPeer(peers[0]);

      // What the server said, mutated, to the client's layer.
      for (const Bytes& datagram : toClient) {
        Bytes input = mutator.Mutate(datagram, pool);
        NetReader batch(input);
        while (batch.Remaining() > 0) {
          uint16_t id = batch.U16();
          uint64_t length = batch.VarUint();
          // The length is compared as 64 bits before it is narrowed, so a huge count ends the
          // datagram instead of reaching Raw.
          if (batch.Failed() || length > batch.Remaining()) break;
          NetReader in(batch.Raw(static_cast<size_t>(length)));
          // Only these ids are handed to the layer, but the counter below includes every message
          // that was framed correctly.
          if (id == NetProtocol::kSpawn || id == NetProtocol::kDestroy || id == NetProtocol::kState ||
              id == NetProtocol::kList || id == NetProtocol::kRpc || id == NetProtocol::kPose)
            Guarded([&] { NetObjects::Handle(id, in); });
          ++clientRuns;
        }
      }
      // The engine outlives the sessions, unlike the server, so objects spawned in this one are
      // cleared before the next begins.
      NetObjects::DestroyAll();
      engine.Frame();
    }
  }
  std::filesystem::remove_all(profile);
  fmt::print("korvo-fuzz: {} server inputs, {} client messages, no fault\n", runs, clientRuns);
  return 0;
}
