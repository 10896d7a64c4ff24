// Full rooms against one room-server process on loopback: every player sends its truck's loop state 20
// times a second, its trailer's 10 times, and the poses of truck, trailer and walker 20 times, as the game
// does. Reports how late the loop states reach the room's other players, and the server's memory and CPU.
#include <benchmark/benchmark.h>
#include <enet/enet.h>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "online/wire/SyncSchema.h"
#include "platform/net/wire/Protocol.h"
#include "support/ServerProcess.h"

namespace korvo {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPlayers = 12;
constexpr double kTick = 0.05;  ///< s between a player's datagrams

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// The room server as a child process, so its memory and CPU are its own.
class RunningServer {
 public:
  // Every player comes from loopback, so the limits on one address are lifted.
  explicit RunningServer(uint16_t port)
      : pid(ServerProcess::Start(port, "/nonexistent", "/dev/null",
                                 {"--connections-per-address", "1500", "--unadmitted-per-address", "1500",
                                  "--rooms-per-address-per-minute", "1000"})) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
  ~RunningServer() {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }
  /// Seconds of CPU used so far.
  double Cpu() const {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string skip;
    for (int i = 0; i < 11; ++i) fields >> skip;
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  double ResidentMb() const {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
      if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    return 0;
  }
  pid_t pid = 0;
};

/// The players of a few rooms, on one client socket and one thread.
class Swarm {
 public:
  struct Player {
    ENetPeer* peer = nullptr;
    int room = 0, seat = 0;
    bool connected = false, asked = false;
    std::map<int32_t, uint32_t> own;  ///< netId by kind
    double nextSend = 0;
    uint32_t sequence = 0;
  };

  Swarm(uint16_t port, int rooms, Clock::time_point start) : start(start), codes(rooms) {
    host = enet_host_create(nullptr, rooms * kPlayers, NetProtocol::kChannels, 0, 0);
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, 8 << 20);
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = port;
    for (int r = 0; r < rooms; ++r)
      for (int s = 0; s < kPlayers; ++s) {
        Player& p = players.emplace_back();
        p.room = r;
        p.seat = s;
        p.peer = enet_host_connect(host, &address, NetProtocol::kChannels, NetProtocol::kProtocolVersion);
        p.peer->data = reinterpret_cast<void*>(players.size() - 1);
        p.nextSend = (r * kPlayers + s) % 50 * (kTick / 50);  // spread over the tick
      }
  }
  ~Swarm() { enet_host_destroy(host); }

  bool AllSpawned() const {
    return std::all_of(players.begin(), players.end(), [](const Player& p) { return p.own.size() == 3; });
  }

  void Send(Player& p, uint16_t id, const NetWriter& body, int channel) {
    NetWriter datagram;
    datagram.U16(id);
    datagram.VarUint(body.Size());
    datagram.Raw(body.Bytes());
    Packet(p, datagram, channel);
  }
  void Packet(Player& p, const NetWriter& datagram, int channel) {
    enet_peer_send(p.peer, static_cast<enet_uint8>(channel),
                   enet_packet_create(datagram.Bytes().data(), datagram.Size(),
                                      channel == 0 ? ENET_PACKET_FLAG_RELIABLE : 0));
  }
  template <class M>
  void SendMessage(Player& p, const M& m) {
    NetWriter body;
    m.Write(body);
    Send(p, M::kId, body, 0);
  }

  void Setup() {
    for (Player& p : players) {
      if (!p.connected || p.asked) continue;
      if (p.seat == 0) {
        SendMessage(p, CreateRoomMessage{fmt::format("bench-{}-0", p.room), kPlayers, 0, 8, false, true});
        p.asked = true;
      } else if (!codes[p.room].empty()) {
        SendMessage(p, JoinRoomMessage{fmt::format("bench-{}-{}", p.room, p.seat), codes[p.room]});
        p.asked = true;
      }
    }
  }

  void Traffic(bool measuring) {
    double now = Since(start);
    for (Player& p : players) {
      if (p.own.size() < 3 || now < p.nextSend) continue;
      p.nextSend += kTick;
      // One datagram a tick on the unreliable channel, as the game's frame batches it.
      NetWriter datagram;
      auto add = [&](uint16_t id, const NetWriter& body) {
        datagram.U16(id);
        datagram.VarUint(body.Size());
        datagram.Raw(body.Bytes());
      };
      auto command = [&](int32_t kind, uint16_t call, const NetWriter& argument) {
        NetWriter body;
        body.VarUint(p.own[kind]);
        body.Byte(0);
        body.U16(call);
        body.Raw(argument.Bytes());
        add(NetProtocol::kCommand, body);
      };
      NetWriter loop;
      // The send time, in microseconds, rides in the light word.
      TruckLoopState{.wheelSteer = 3,
                     .lightState = static_cast<int64_t>(now * 1e6),
                     .pitchRonco = 1,
                     .volumeRonco = 0.5f,
                     .audioState = 33,
                     .local = 4}
          .Write(loop);
      command(0, CallIds::kTruckSendLoopState, loop);
      if (++p.sequence % 2 == 0) {
        NetWriter trailer;
        ReboqueLoopState{.lightState = 12}.Write(trailer);
        command(1, CallIds::kReboqueSendLoopState, trailer);
      }
      for (int32_t kind = 0; kind < 3; ++kind) {
        NetWriter pose;
        pose.VarUint(p.own[kind]);
        pose.Float(static_cast<float>(now));
        pose.Byte(0);
        for (float v : {1.f * p.seat, 0.f, static_cast<float>(now), 0.f, 0.f, 0.f, 1.f}) pose.Float(v);
        int children = kind == 1 ? 2 : 0;
        pose.Byte(static_cast<uint8_t>(children));
        for (int c = 0; c < children * 7; ++c) pose.Float(0);
        add(NetProtocol::kPose, pose);
      }
      Packet(p, datagram, 1);
      if (measuring) sent += 1;
    }
  }

  void Receive(bool measuring) {
    ENetEvent event;
    while (enet_host_service(host, &event, 0) > 0) {
      Player& p = players[reinterpret_cast<size_t>(event.peer->data)];
      if (event.type == ENET_EVENT_TYPE_CONNECT) {
        p.connected = true;
        enet_peer_throttle_configure(p.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                     ENET_PEER_PACKET_THROTTLE_SCALE, 0);
      } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        p.connected = false;
        ++dropped;
      } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        NetReader batch({event.packet->data, event.packet->dataLength});
        while (batch.Remaining() > 0) {
          uint16_t id = batch.U16();
          NetReader in(batch.Raw(static_cast<size_t>(batch.VarUint())));
          if (batch.Failed()) break;
          Handle(p, id, in, measuring);
        }
        enet_packet_destroy(event.packet);
      }
    }
  }

  void Handle(Player& p, uint16_t id, NetReader& in, bool measuring) {
    if (id == RoomCodeMessage::kId) {
      codes[p.room] = RoomCodeMessage::Read(in).code;
      Send(p, NetProtocol::kReady, NetWriter{}, 0);
      for (Prefab kind : {Prefab::Truck, Prefab::Reboque, Prefab::Player})
        SendMessage(p, SpawnMessage{kind, 1});
    } else if (id == NetProtocol::kSpawn) {
      uint32_t netId = static_cast<uint32_t>(in.VarUint());
      int32_t kind = in.Int();
      if (in.Bool()) p.own[kind] = netId;
    } else if (id == NetProtocol::kRpc) {
      in.VarUint();
      in.Byte();
      if (in.U16() != CallIds::kTruckRpcLoopState || !measuring) return;
      TruckLoopState loop = TruckLoopState::Read(in);
      latencies.push_back(static_cast<float>(Since(start) - static_cast<double>(loop.lightState) / 1e6));
    } else if (id == NetProtocol::kPose && measuring) {
      ++poses;
    }
  }

  Clock::time_point start;
  ENetHost* host = nullptr;
  std::vector<Player> players;
  std::vector<std::string> codes;
  std::vector<float> latencies;
  uint64_t sent = 0, poses = 0, dropped = 0;
};

void FullRooms(benchmark::State& state) {
  static bool started = enet_initialize() == 0;
  if (!started) return state.SkipWithError("no network");
  int rooms = static_cast<int>(state.range(0));
  constexpr int kThreads = 4;
  constexpr double kWarmUp = 2, kMeasure = 5;
  uint16_t port = static_cast<uint16_t>(30000 + getpid() % 20000);

  // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark library's loop
  for (auto _ : state) {
    RunningServer server(port);
    if (server.pid <= 0) return state.SkipWithError("cannot start korvo-server");
    Clock::time_point start = Clock::now();
    std::vector<std::unique_ptr<Swarm>> swarms;
    for (int t = 0; t < kThreads; ++t) {
      int share = rooms / kThreads + (t < rooms % kThreads ? 1 : 0);
      if (share > 0) swarms.push_back(std::make_unique<Swarm>(port, share, start));
    }
    std::atomic<int> spawned{0};
    std::atomic<bool> measuring{false}, done{false};
    std::vector<std::thread> threads;
    threads.reserve(swarms.size());
    for (auto& swarm : swarms)
      threads.emplace_back([&, s = swarm.get()] {
        bool ready = false;
        while (!done) {
          s->Receive(measuring);
          if (!ready) {
            s->Setup();
            if (s->AllSpawned()) {
              ready = true;
              ++spawned;
            }
          } else if (spawned == static_cast<int>(swarms.size())) {
            s->Traffic(measuring);
          }
          enet_host_flush(s->host);
          std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
      });
    double setupBegan = Since(start);
    while (spawned < static_cast<int>(swarms.size()) && Since(start) < 60)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    double setup = Since(start) - setupBegan;
    std::this_thread::sleep_for(std::chrono::duration<double>(kWarmUp));
    double cpuBefore = server.Cpu();
    measuring = true;
    std::this_thread::sleep_for(std::chrono::duration<double>(kMeasure));
    measuring = false;
    double cpu = (server.Cpu() - cpuBefore) / kMeasure;
    double rss = server.ResidentMb();
    done = true;
    for (std::thread& t : threads) t.join();

    std::vector<float> latencies;
    uint64_t sent = 0, poses = 0, dropped = 0;
    for (auto& swarm : swarms) {
      latencies.insert(latencies.end(), swarm->latencies.begin(), swarm->latencies.end());
      sent += swarm->sent;
      poses += swarm->poses;
      dropped += swarm->dropped;
    }
    std::sort(latencies.begin(), latencies.end());
    auto at = [&](double share) {
      return latencies.empty() ? -1.0
                               : 1000.0 * latencies[static_cast<size_t>(share * (latencies.size() - 1))];
    };
    // Each loop state should reach the other eleven of its room.
    double expected = static_cast<double>(sent) * (kPlayers - 1);
    state.counters["players"] = rooms * kPlayers;
    state.counters["setup_s"] = setup;
    state.counters["p50_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["delivered"] = expected > 0 ? static_cast<double>(latencies.size()) / expected : 0;
    state.counters["poses_per_s"] = static_cast<double>(poses) / kMeasure;
    state.counters["server_cpu"] = cpu;
    state.counters["server_MB"] = rss;
    state.counters["dropped"] = static_cast<double>(dropped);
  }
}
BENCHMARK(FullRooms)
    ->Arg(10)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
}  // namespace korvo
