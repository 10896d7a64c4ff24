#include "support/Attacks.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "online/wire/SyncSchema.h"
#include "support/RoomClient.h"
#include "support/RoomCrowd.h"
#include "support/ServerProcess.h"
#include "support/TcpClient.h"
#include "support/TempFolder.h"

namespace korvo::Attacks {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// s that the directory client and the well-behaved player wait for an answer; one that never comes counts
/// as all of it.
constexpr double kDirectoryWait = 3;
/// The attack is cut short when the server's memory passes this, to spare the machine.
constexpr double kCeilingMb = 1000;

/// The attackers' addresses: 127.0.0.2 onwards, never the probe's 127.0.0.1, nor one ending in 0, 1 or 255.
std::string Attacker(uint32_t n) {
  uint32_t block = n / 253;
  return fmt::format("127.{}.{}.{}", block >> 8 & 255, block & 255, 2 + n % 253);
}

void SleepUnless(const std::atomic<bool>& stop, Clock::duration time) {
  Clock::time_point until = Clock::now() + time;
  while (!stop && Clock::now() < until) std::this_thread::sleep_for(std::min<Clock::duration>(10ms, time));
}

/// Whether every number is one that a pose or a loop state could hold somewhere in the world.
bool InReason(std::initializer_list<float> values) {
  return std::all_of(values.begin(), values.end(),
                     [](float v) { return std::isfinite(v) && std::abs(v) < 1e6f; });
}

class ServerUnderTest {
 public:
  explicit ServerUnderTest(uint16_t port) : pid(ServerProcess::Start(port, images.Path(), "/dev/null")) {}
  ServerUnderTest(const ServerUnderTest&) = delete;
  ~ServerUnderTest() {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    bool ended = false;
    for (int i = 0; i < 250 && !ended; ++i) {
      ended = waitpid(pid, nullptr, WNOHANG) == pid;
      if (!ended) std::this_thread::sleep_for(20ms);
    }
    if (!ended) {  // still ours to end: it has not been reaped
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
  double ResidentMb() const {
    std::ifstream in(fmt::format("/proc/{}/status", pid));
    for (std::string line; std::getline(in, line);)
      if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    return 0;
  }

  TempFolder images;
  pid_t pid = 0;
};

/// Two players in a public room, each sending the other a pose of its walker 20 times a second, with the
/// time it left in the pose's own time field.
class Probe {
 public:
  Probe(uint16_t port, Clock::time_point start) : start(start) {
    a.client = std::make_unique<RoomClient>(port);
    if (!a.client->CreateRoom(8, true, "probe-a")) return;
    code = a.client->code;
    b.client = std::make_unique<RoomClient>(port);
    if (!b.client->JoinRoom(code, "probe-b")) return;
    ready = Enter(a) && Enter(b);
  }

  bool ready = false;
  std::string code;

  void Run(const std::atomic<bool>& stop) {
    Clock::time_point next = Clock::now();
    while (!stop) {
      if (Clock::now() >= next) {
        SendPose(a);
        SendPose(b);
        next += 50ms;
      }
      Receive(a, b);
      Receive(b, a);
    }
  }

  std::vector<double> latencies;
  int badArrivals = 0;

 private:
  struct Seat {
    std::unique_ptr<RoomClient> client;
    uint32_t walker = 0;
  };

  static bool Enter(Seat& seat) {
    seat.client->Ready();
    seat.client->Send(SpawnMessage{Prefab::Player, 1});
    auto spawned = seat.client->TakeIf([](const RoomClient::Message& m) {
      return m.id == NetProtocol::kSpawn && SpawnedObject::Read(m).owned;
    });
    if (spawned) seat.walker = SpawnedObject::Read(*spawned).netId;
    return spawned.has_value();
  }

  void SendPose(Seat& seat) {
    NetWriter pose;
    pose.VarUint(seat.walker);
    pose.Float(static_cast<float>(Since(start)));
    pose.Byte(0);
    for (float v : {10.f, 0.f, 20.f, 0.f, 0.f, 0.f, 1.f}) pose.Float(v);
    pose.Byte(0);
    seat.client->Send(NetProtocol::kPose, pose, NetProtocol::kUnreliable);
  }

  void Receive(Seat& seat, const Seat& other) {
    seat.client->Pump(0);
    for (const RoomClient::Message& message : seat.client->received) {
      NetReader in = message.Reader();
      if (message.id == NetProtocol::kPose) {
        uint32_t netId = static_cast<uint32_t>(in.VarUint());
        float sent = in.Float();
        in.Byte();
        float x = in.Float(), y = in.Float(), z = in.Float();
        if (!InReason({sent, x, y, z})) {
          ++badArrivals;
        } else if (netId == other.walker) {
          latencies.push_back(Since(start) - sent);
        }
      } else if (message.id == NetProtocol::kRpc) {
        in.VarUint();
        in.Byte();
        if (in.U16() != CallIds::kTruckRpcLoopState) continue;
        TruckLoopState loop = TruckLoopState::Read(in);
        if (!InReason(
                {loop.wheelDirty, loop.wheelPretinho, loop.wheelSteer, loop.pitchRonco, loop.volumeRonco}))
          ++badArrivals;
      }
    }
    seat.client->received.clear();
  }

  Clock::time_point start;
  Seat a, b;
};

/// What the directory client and the well-behaved player saw.
struct Outcome {
  std::mutex mutex;
  double slowestDirectory = 0;
  int refused = 0, tries = 0;

  void Asked(const HttpAnswer& answer) {
    std::lock_guard lock(mutex);
    slowestDirectory = std::max(slowestDirectory, answer.status == 200 ? answer.seconds : kDirectoryWait);
  }
  void Tried(bool done) {
    std::lock_guard lock(mutex);
    ++tries;
    if (!done) ++refused;
  }
};

void DirectoryClient(uint16_t port, const std::atomic<bool>& stop, Outcome& outcome) {
  while (!stop) {
    outcome.Asked(HttpGet(port - 1, "/room/list/99", kDirectoryWait));
    SleepUnless(stop, 100ms);
  }
}

/// A player as one plays: asks twice a second where to create a room while a friend joins the player's room
/// and leaves again, and makes a new room every 7 s, once the attack is under way; fewer rooms a minute than
/// a household may make.
void WellBehavedPlayer(uint16_t port, const std::atomic<bool>& stop, Outcome& outcome) {
  std::unique_ptr<RoomClient> owner;
  Clock::time_point nextRoom = Clock::now() + 1s;
  for (int round = 0; !stop; ++round) {
    HttpAnswer offer = HttpGet(port - 1, "/room/create/99", kDirectoryWait);
    outcome.Asked(offer);
    outcome.Tried(offer.status == 200 && offer.body != "null");
    if (Clock::now() >= nextRoom) {
      owner.reset();
      owner = std::make_unique<RoomClient>(port);
      if (!owner->CreateRoom(4, false, fmt::format("player-{}", round))) owner.reset();
      outcome.Tried(owner != nullptr);
      nextRoom += 7s;
    }
    if (owner) {
      RoomClient guest(port);
      outcome.Tried(guest.JoinRoom(owner->code, fmt::format("friend-{}", round)));
    }
    SleepUnless(stop, 500ms);
    if (owner) {
      owner->Pump(0);
      owner->received.clear();
    }
  }
}

// Attack 1: 200 sockets that connect and send nothing, 20 to an address; and heads that come a line every 3
// s.
void IdleSockets(uint16_t port, const std::atomic<bool>& stop) {
  constexpr int kIdle = 200, kSlow = 20, kPerAddress = 20;
  std::vector<std::unique_ptr<TcpClient>> idle(kIdle), slow(kSlow);
  std::vector<Clock::time_point> nextLine(kSlow);
  for (int line = 0; !stop;) {
    for (int i = 0; i < kIdle && !stop; ++i)
      if (!idle[i] || idle[i]->ClosedByServer())
        idle[i] = std::make_unique<TcpClient>(Attacker(i / kPerAddress), port - 1, 0.2);
    for (int i = 0; i < kSlow && !stop; ++i) {
      if (!slow[i] || slow[i]->ClosedByServer()) {
        slow[i] = std::make_unique<TcpClient>(Attacker(kIdle / kPerAddress + i / kPerAddress), port - 1, 0.2);
        slow[i]->Send("GET /room/list/99 HTTP/1.1\r\nHost: 127.0.0.1\r\n");
        nextLine[i] = Clock::now() + 3s;
      } else if (Clock::now() >= nextLine[i]) {
        slow[i]->Send(fmt::format("X-Slow-{}: {}\r\n", line++, i));
        nextLine[i] += 3s;
      }
    }
    SleepUnless(stop, 50ms);
  }
}

// Attack 2: header lines without end, and request bodies of 600 MB, each from an address of its own.
void HeaderFlood(uint16_t port, const std::atomic<bool>& stop, uint32_t address) {
  std::string lines;
  for (int i = 0; i < 64; ++i) lines += fmt::format("X-Flood-{}: {}\r\n", i, std::string(100, 'h'));
  while (!stop) {
    TcpClient client(Attacker(address), port - 1, 0.5);
    if (!client.Send("GET /room/list/99 HTTP/1.1\r\nHost: 127.0.0.1\r\n", 0.5)) SleepUnless(stop, 10ms);
    while (!stop && client.Send(lines, 0.5)) {
    }
  }
}

void RequestBody(uint16_t port, const std::atomic<bool>& stop, uint32_t address) {
  constexpr uint64_t kBody = 600ull << 20;
  const std::string chunk(256 << 10, 'b');
  for (int round = 0; !stop; ++round) {
    TcpClient client(Attacker(address), port - 1, 0.5);
    // Both a method that may bring a body and one that should not.
    std::string head =
        fmt::format("{} /room/list/99 HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n",
                    round % 2 ? "GET" : "POST", kBody);
    if (!client.Send(head, 0.5)) SleepUnless(stop, 10ms);
    for (uint64_t sent = 0; !stop && sent < kBody && client.Send(chunk, 1); sent += chunk.size()) {
    }
  }
}

// Attack 3: connections that create a private room and leave at once, sixteen at a time from an address,
// which is given up for the next after 50 rooms or once the server has turned away twice as many connections,
// when the connections left have finished.
void RoomChurn(uint16_t port, const std::atomic<bool>& stop, std::atomic<uint32_t>& nextAddress,
               std::atomic<uint64_t>& rooms) {
  constexpr size_t kSlots = 16;
  constexpr int kRoomsPerAddress = 50, kTurnedAway = 2 * kSlots;
  while (!stop) {
    RoomCrowd crowd(Attacker(nextAddress++), port, kSlots);
    int made = 0, turnedAway = 0;
    // Once the address is done with, its connections are let finish rather than left half open.
    Clock::time_point giveUp = Clock::time_point::max();
    auto busy = [&] {
      for (size_t slot = 0; slot < kSlots; ++slot)
        if (crowd.Busy(slot)) return true;
      return false;
    };
    while (!stop && crowd.Bound() &&
           (giveUp == Clock::time_point::max() || (busy() && Clock::now() < giveUp))) {
      if (giveUp == Clock::time_point::max() && (made >= kRoomsPerAddress || turnedAway >= kTurnedAway))
        giveUp = Clock::now() + 2s;
      for (size_t slot = 0; slot < kSlots && giveUp == Clock::time_point::max(); ++slot)
        if (!crowd.Busy(slot)) crowd.Connect(slot);
      crowd.Service(
          [&](size_t slot, RoomCrowd::Event event, const std::vector<RoomClient::Message>& messages) {
            if (event == RoomCrowd::Event::Connected) {
              crowd.Send(slot, CreateRoomMessage{fmt::format("churn-{}", slot), 4, 0, 8, false, false});
            } else if (event == RoomCrowd::Event::Closed) {
              ++turnedAway;
            } else {
              for (const RoomClient::Message& message : messages)
                if (message.id == RoomCodeMessage::kId) {
                  ++rooms;
                  ++made;
                  crowd.Close(slot);
                  break;
                }
            }
          },
          1);
    }
  }
}

// Attack 4: 1,500 connections that never ask for a room, and 1,486 that each sit in a private room of their
// own, from fifteen addresses each; every one that the server lets go comes straight back.
void IdleConnections(uint16_t port, const std::atomic<bool>& stop) {
  constexpr int kAddresses = 15;
  std::vector<std::unique_ptr<RoomCrowd>> idle, squatters;
  for (int i = 0; i < kAddresses; ++i) {
    idle.push_back(std::make_unique<RoomCrowd>(Attacker(100 + i), port, 100));
    squatters.push_back(std::make_unique<RoomCrowd>(Attacker(200 + i), port, i < 14 ? 100 : 86));
  }
  while (!stop) {
    for (auto& crowd : idle) {
      crowd->Service([](size_t, RoomCrowd::Event, const std::vector<RoomClient::Message>&) {});
      for (size_t slot = 0; slot < crowd->Slots(); ++slot)
        if (!crowd->Busy(slot)) crowd->Connect(slot);
    }
    for (auto& crowd : squatters) {
      crowd->Service([&](size_t slot, RoomCrowd::Event event, const std::vector<RoomClient::Message>&) {
        if (event == RoomCrowd::Event::Connected)
          crowd->Send(slot, CreateRoomMessage{fmt::format("squatter-{}", slot), 8, 0, 8, false, false});
      });
      for (size_t slot = 0; slot < crowd->Slots(); ++slot)
        if (!crowd->Busy(slot)) crowd->Connect(slot);
    }
    SleepUnless(stop, 5ms);
  }
}

// Attack 5: a player in the probe room whose walker's poses hold NaN and 1e30, and whose truck's loop states
// do too; dropped, it comes back from the next address.
void BadPoses(uint16_t port, const std::string& code, const std::atomic<bool>& stop) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  for (uint32_t address = 300; !stop; ++address) {
    RoomCrowd crowd(Attacker(address), port, 1);
    std::map<int32_t, uint32_t> own;  // netId by kind
    bool open = true;
    crowd.Connect(0);
    Clock::time_point next = Clock::now();
    for (int sent = 0; !stop && open && crowd.Bound();) {
      crowd.Service(
          [&](size_t, RoomCrowd::Event event, const std::vector<RoomClient::Message>& messages) {
            if (event == RoomCrowd::Event::Connected) crowd.Send(0, JoinRoomMessage{"poisoner", code});
            if (event == RoomCrowd::Event::Closed) open = false;
            for (const RoomClient::Message& message : messages) {
              if (message.id == RoomCodeMessage::kId) {
                crowd.Send(0, NetProtocol::kReady, NetWriter{});
                crowd.Send(0, SpawnMessage{Prefab::Player, 1});
                crowd.Send(0, SpawnMessage{Prefab::Truck, 1});
              } else if (message.id == NetProtocol::kSpawn) {
                SpawnedObject spawned = SpawnedObject::Read(message);
                if (spawned.owned) own[spawned.kind] = spawned.netId;
              }
            }
          },
          1);
      if (own.size() < 2 || Clock::now() < next) continue;
      next += 20ms;
      float bad = ++sent % 2 ? kNaN : 1e30f;
      NetWriter pose;
      pose.VarUint(own[static_cast<int32_t>(Prefab::Player)]);
      pose.Float(0);
      pose.Byte(0);
      for (float v : {bad, 0.f, bad, 0.f, 0.f, 0.f, 1.f}) pose.Float(v);
      pose.Byte(0);
      crowd.Send(0, NetProtocol::kPose, pose, NetProtocol::kUnreliable);
      NetWriter command;
      command.VarUint(own[static_cast<int32_t>(Prefab::Truck)]);
      command.Byte(0);
      command.U16(CallIds::kTruckSendLoopState);
      TruckLoopState{.wheelSteer = bad, .pitchRonco = bad, .volumeRonco = 0.5f}.Write(command);
      crowd.Send(0, NetProtocol::kCommand, command, NetProtocol::kUnreliable);
    }
  }
}

}  // namespace

std::string Name(Attack attack) {
  switch (attack) {
    case Attack::IdleSockets:
      return "idle sockets and slow heads";
    case Attack::HeaderFloodAndBodies:
      return "header flood and request bodies";
    case Attack::RoomChurn:
      return "rooms made and closed";
    case Attack::IdleConnectionsAndSquatters:
      return "idle connections and squatters";
    case Attack::BadPoses:
      return "NaN and 1e30 poses";
  }
  return "?";
}

std::string Describe(const Figures& f) {
  return fmt::format(
      "pose_p99_ms={:.1f} slowest_directory_ms={:.0f} peak_mb={:.1f} refused={} tries={} bad_arrivals={} "
      "rooms={} seconds={:.1f}",
      f.poseP99Ms, f.slowestDirectoryMs, f.peakMb, f.refused, f.tries, f.badArrivals, f.rooms, f.seconds);
}

Figures Run(const Plan& plan) {
  Figures figures;
  // The rooms' port; the directory's is the one below.
  auto port = static_cast<uint16_t>(10001 + getpid() % 9999);
  ServerUnderTest server(port);
  Clock::time_point start = Clock::now();
  bool up = false;
  while (!up && server.pid > 0 && Since(start) < 5) {
    up = HttpGet(port - 1, "/room/list/99", 0.5).status == 200;
    if (!up) std::this_thread::sleep_for(20ms);
  }
  if (!up) return figures;
  Probe probe(port, start);
  if (!probe.ready) return figures;
  figures.started = true;

  std::atomic<bool> stop{false};
  std::atomic<double> peakMb{server.ResidentMb()};
  std::atomic<uint64_t> rooms{0};
  std::atomic<uint32_t> nextAddress{1000};
  Outcome outcome;
  std::vector<std::thread> threads;
  threads.emplace_back([&] {
    while (!stop) {
      double mb = server.ResidentMb();
      if (mb > peakMb) peakMb = mb;
      if (mb > kCeilingMb) stop = true;
      std::this_thread::sleep_for(20ms);
    }
  });
  threads.emplace_back([&] { probe.Run(stop); });
  threads.emplace_back([&] { DirectoryClient(port, stop, outcome); });
  threads.emplace_back([&] { WellBehavedPlayer(port, stop, outcome); });
  switch (plan.attack) {
    case Attack::IdleSockets:
      threads.emplace_back([&] { IdleSockets(port, stop); });
      break;
    case Attack::HeaderFloodAndBodies:
      for (uint32_t i = 0; i < 6; ++i) threads.emplace_back([&, i] { HeaderFlood(port, stop, i); });
      for (uint32_t i = 0; i < 3; ++i) threads.emplace_back([&, i] { RequestBody(port, stop, 10 + i); });
      break;
    case Attack::RoomChurn:
      for (int i = 0; i < 4; ++i) threads.emplace_back([&] { RoomChurn(port, stop, nextAddress, rooms); });
      break;
    case Attack::IdleConnectionsAndSquatters:
      threads.emplace_back([&] { IdleConnections(port, stop); });
      break;
    case Attack::BadPoses:
      threads.emplace_back([&] { BadPoses(port, probe.code, stop); });
      break;
  }

  Clock::time_point began = Clock::now();
  while (!stop) {
    std::this_thread::sleep_for(20ms);
    double elapsed = Since(began);
    bool roomsToGo = plan.attack == Attack::RoomChurn && plan.rooms > 0 && rooms <= plan.rooms;
    if (elapsed >= plan.longest || (elapsed >= plan.seconds && !roomsToGo)) stop = true;
  }
  figures.seconds = Since(began);
  for (std::thread& thread : threads) thread.join();

  std::sort(probe.latencies.begin(), probe.latencies.end());
  if (!probe.latencies.empty())
    figures.poseP99Ms = 1000 * probe.latencies[static_cast<size_t>(0.99 * (probe.latencies.size() - 1))];
  figures.slowestDirectoryMs = 1000 * outcome.slowestDirectory;
  figures.peakMb = peakMb;
  figures.refused = outcome.refused;
  figures.tries = outcome.tries;
  figures.badArrivals = probe.badArrivals;
  figures.rooms = rooms;
  return figures;
}

}  // namespace korvo::Attacks
