#include "server/RoomServer.h"

#include <enet/enet.h>
#include <fmt/core.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <unordered_map>

#include "online/wire/SyncSchema.h"
#include "platform/net/wire/Protocol.h"
#include "platform/net/wire/VoiceProtocol.h"
#include "server/VoiceRelay.h"

namespace korvo {
namespace {

using Bytes = std::vector<uint8_t>;
using Clock = std::chrono::steady_clock;

constexpr size_t kLargestUnreliableBatch = 1200;
constexpr size_t kLargestReliableBatch = 32 * 1024;
constexpr size_t kLongestDeviceId = 128;
constexpr size_t kLongestCode = 64;
constexpr int kLargestRoom = 12;
constexpr char kCodeLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";  // no 0/O or 1/I to mix up
constexpr int kCodeLength = 5;
constexpr uint32_t kCodeCount = 32 * 32 * 32 * 32 * 32;
constexpr int kCodeDraws = 16;  ///< random tries before walking the whole space for a free code
/// Slots that are kept free against a flood of unfinished handshakes, at most.
constexpr size_t kFreeSlots = 64;
/// s that a handshake has before it may be let go to free its slot: a round trip on the slowest link a
/// player might have.
constexpr double kHandshakeTime = 0.5;

double Seconds() { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }

/// SipHash-2-4: a keyed hash, so a player's id says nothing of the device id behind it.
uint64_t SipHash(const uint64_t key[2], const std::string& text) {
  auto rotl = [](uint64_t x, int b) { return (x << b) | (x >> (64 - b)); };
  uint64_t v0 = 0x736f6d6570736575ull ^ key[0], v1 = 0x646f72616e646f6dull ^ key[1];
  uint64_t v2 = 0x6c7967656e657261ull ^ key[0], v3 = 0x7465646279746573ull ^ key[1];
  auto round = [&] {
    v0 += v1, v1 = rotl(v1, 13), v1 ^= v0, v0 = rotl(v0, 32);
    v2 += v3, v3 = rotl(v3, 16), v3 ^= v2;
    v0 += v3, v3 = rotl(v3, 21), v3 ^= v0;
    v2 += v1, v1 = rotl(v1, 17), v1 ^= v2, v2 = rotl(v2, 32);
  };
  size_t length = text.size(), whole = length / 8 * 8;
  auto word = [&](size_t at, size_t count) {
    uint64_t m = 0;
    for (size_t i = 0; i < count; ++i)
      m |= static_cast<uint64_t>(static_cast<uint8_t>(text[at + i])) << (8 * i);
    return m;
  };
  for (size_t at = 0; at < whole; at += 8) {
    uint64_t m = word(at, 8);
    v3 ^= m, round(), round(), v0 ^= m;
  }
  uint64_t last = word(whole, length - whole) | static_cast<uint64_t>(length & 0xFF) << 56;
  v3 ^= last, round(), round(), v0 ^= last;
  v2 ^= 0xFF;
  round(), round(), round(), round();
  return v0 ^ v1 ^ v2 ^ v3;
}

/// UTF-16 units of a UTF-8 text that the schema has checked.
size_t Utf16Units(std::span<const uint8_t> utf8) {
  size_t units = 0;
  for (uint8_t byte : utf8) {
    if ((byte & 0xC0) != 0x80) ++units;  // a lead byte opens a character
    if ((byte & 0xF8) == 0xF0) ++units;  // above the basic plane: a surrogate pair
  }
  return units;
}

struct NetObj {
  uint32_t netId = 0;
  Prefab kind = Prefab::Truck;
  uint32_t owner = 0;
  std::vector<Bytes> fields, lists;
  Bytes pose;  ///< the last pose body; empty until one came
};

/// The code of each room number: five base-32 digits.
std::string CodeText(uint32_t number) {
  std::string code;
  for (int i = 0; i < kCodeLength; ++i) code += kCodeLetters[(number >> (5 * i)) & 31];
  return code;
}

/// Spends from a budget that fills at `rate` a second up to `burst`.
struct Bucket {
  double left = 0, at = 0;
  void Fill(double now, double rate, double burst) {
    left = std::min(burst, left + (now - at) * rate);
    at = now;
  }
};

/// What one address holds of the server. Kept while its room budget fills again after its last
/// connection went, so that reconnecting does not refill it.
struct AddressUse {
  size_t connections = 0, waiting = 0;
  Bucket rooms;
};

struct Room {
  std::string code;
  uint32_t number = 0;  ///< of the code
  CreateRoomMessage settings;
  int64_t createdAt = 0;
  uint32_t owner = 0;
  std::vector<uint32_t> members;  ///< in the order they came in
  std::map<uint32_t, NetObj> objects;
  std::set<std::string> kickedDevices;
};

struct Peer {
  uint32_t id = 0;
  ENetPeer* enet = nullptr;
  uint32_t address = 0;  ///< IPv4, as ENet holds it; 0 for none
  bool waiting = false;  ///< connected, and neither admitted nor closed yet
  double connectedAt = 0, budgetAt = 0, heardAt = 0, closedAt = 0;
  double messages = 0, bytes = 0;  ///< what is left of the budget
  int strikes = 0;
  bool closing = false, ready = false;
  std::string room;  ///< empty until admitted
  std::string deviceid, userID;
  /// Per channel, this tick's datagrams; the first `used` are filled, and the rest keep their memory.
  std::vector<NetWriter> out[NetProtocol::kChannels];
  size_t used[NetProtocol::kChannels] = {};
  std::vector<Bytes> sent;  ///< for a connection without a socket
};

Bytes DefaultOf(WireShape shape) {
  NetWriter out;
  switch (shape) {
    case WireShape::U16:
      out.U16(0);
      break;
    case WireShape::Text:
      out.Text("");
      break;
    case WireShape::SkinData:
      SkinData{}.Write(out);
      break;
    case WireShape::UserProfile:
      UserProfile{}.Write(out);
      break;
    case WireShape::AccessoryList:
    case WireShape::WheelList:
      out.ListCount(0);
      break;
    default:
      out.Byte(0);  // a bool, a byte or a zig-zagged zero
  }
  return out.Take();
}

}  // namespace

struct RoomServer::Impl : VoiceRelay::Outlet {
  RoomServerOptions options;
  ENetHost* host = nullptr;
  mutable std::mutex mutex;  // guards rooms for the directory's thread
  std::map<std::string, Room> rooms;
  std::unordered_map<uint32_t, Peer> peers;
  /// A bit for each code in use or in quarantine.
  std::vector<uint64_t> takenCodes;
  /// The quarantined codes in the order they come free, and how many come free together: the closings of
  /// a second share the moment of the last of them, so that a code in quarantine takes four bytes.
  std::deque<uint32_t> quarantine;
  struct Release {
    double from, until;
    size_t count;
  };
  std::deque<Release> releases;
  uint32_t codeCount = kCodeCount, codesTaken = 0;
  std::unordered_map<uint32_t, AddressUse> addresses;
  /// Per ENet slot, when its handshake was first seen under way, and whose it was; a moment of 0 for none.
  struct Handshake {
    double since = 0;
    enet_uint32 connectID = 0;
  };
  std::vector<Handshake> handshakes;
  bool crowded = false;  ///< few slots were free at the last look, so the next comes at the next tick
  Bucket logBudget;
  size_t linesLeftOut = 0;
  uint32_t nextPeer = 1, nextObject = 1;
  double nextFlush = 0, nextHousekeeping = 0;
  uint64_t salt[2] = {};
  std::mt19937_64 random{std::random_device{}()};
  VoiceRelay voice{*this};

  explicit Impl(RoomServerOptions o) : options(std::move(o)) {
    salt[0] = random();
    salt[1] = random();
    logBudget.left = options.logBurst;
    logBudget.at = Seconds();
  }

  /// Logs a line that a client's doing causes, within the log's budget.
  template <class... Args>
  void Log(spdlog::level::level_enum level, fmt::format_string<Args...> format, Args&&... args) {
    if (!spdlog::should_log(level)) return;
    logBudget.Fill(Seconds(), options.logRate, options.logBurst);
    if (logBudget.left < 1) {
      ++linesLeftOut;
      return;
    }
    logBudget.left -= 1;
    ReportLeftOut();
    spdlog::log(level, format, std::forward<Args>(args)...);
  }
  void ReportLeftOut() {
    if (linesLeftOut == 0) return;
    spdlog::warn("{} log lines were left out", linesLeftOut);
    linesLeftOut = 0;
  }

  // Connections and their addresses.

  /// A new connection, or null when its address holds as many as it may.
  Peer* Connect(uint32_t address, ENetPeer* enet, double now) {
    if (address != 0) {
      auto [entry, fresh] = addresses.try_emplace(address);
      AddressUse& use = entry->second;
      if (fresh) use.rooms = {options.roomsPerAddressPerMinute, now};
      if (use.connections >= options.connectionsPerAddress || use.waiting >= options.unadmittedPerAddress) {
        Log(spdlog::level::info, "Refused a connection: its address holds {} connections, {} without a room",
            use.connections, use.waiting);
        return nullptr;
      }
      ++use.connections;
      ++use.waiting;
    }
    uint32_t id = nextPeer++;
    Peer& peer = peers[id];
    peer.id = id;
    peer.enet = enet;
    peer.address = address;
    peer.waiting = true;
    peer.connectedAt = peer.budgetAt = peer.heardAt = now;
    peer.messages = options.messageBurst;
    peer.bytes = options.byteBurst;
    return &peer;
  }

  /// The peer no longer waits for a room: it was admitted or is being closed.
  void StopWaiting(Peer& peer) {
    if (!peer.waiting) return;
    peer.waiting = false;
    if (peer.address != 0) --addresses[peer.address].waiting;
  }

  void Forget(std::unordered_map<uint32_t, Peer>::iterator found) {
    Peer& peer = found->second;
    LeaveRoom(peer);
    StopWaiting(peer);
    if (peer.address != 0) --addresses[peer.address].connections;
    peers.erase(found);
  }

  /// A handshake that is never finished (its client went away, or its address was made up) holds a slot
  /// until ENet gives up on it, seconds later, and a flood of them would leave none for a player. When few
  /// slots are free, the handshakes that have had their time are let go.
  void KeepSlotsFree(double now) {
    if (!host) return;
    handshakes.resize(host->peerCount);
    size_t taken = 0;
    for (size_t i = 0; i < host->peerCount; ++i) {
      ENetPeer& slot = host->peers[i];
      Handshake& seen = handshakes[i];
      if (slot.state != ENET_PEER_STATE_DISCONNECTED) ++taken;
      bool underWay =
          slot.state >= ENET_PEER_STATE_CONNECTING && slot.state <= ENET_PEER_STATE_CONNECTION_SUCCEEDED;
      if (!underWay)
        seen.since = 0;
      else if (seen.since == 0 || seen.connectID != slot.connectID)
        seen = {now, slot.connectID};
    }
    size_t reserve = std::clamp<size_t>(host->peerCount / 8, 1, kFreeSlots);
    crowded = host->peerCount - taken < reserve;
    if (!crowded) return;
    for (size_t i = 0; i < host->peerCount; ++i)
      if (handshakes[i].since != 0 && now - handshakes[i].since > kHandshakeTime) {
        enet_peer_reset(&host->peers[i]);
        handshakes[i].since = 0;
      }
  }

  // VoiceRelay::Outlet
  std::optional<Member> MemberOf(uint32_t id) override {
    auto found = peers.find(id);
    if (found == peers.end() || found->second.room.empty() || found->second.closing) return std::nullopt;
    return Member{found->second.room, found->second.userID};
  }
  void Send(uint32_t id, uint16_t message, const NetWriter& body, int channel) override {
    auto found = peers.find(id);
    if (found != peers.end()) Queue(found->second, message, body, channel);
  }

  void Queue(Peer& peer, uint16_t id, const NetWriter& body, int channel) {
    if (peer.closing) return;
    size_t largest = channel == NetProtocol::kReliable ? kLargestReliableBatch : kLargestUnreliableBatch;
    std::vector<NetWriter>& batch = peer.out[channel];
    size_t& used = peer.used[channel];
    if (used == 0 || batch[used - 1].Size() + body.Size() + 5 > largest) {
      if (used == batch.size()) batch.emplace_back();
      batch[used++].Clear();
    }
    NetWriter& datagram = batch[used - 1];
    datagram.U16(id);
    datagram.VarUint(body.Size());
    datagram.Raw(body.Bytes());
  }
  template <class M>
  void QueueMessage(Peer& peer, const M& message) {
    NetWriter body;
    message.Write(body);
    Queue(peer, M::kId, body, NetProtocol::kReliable);
  }

  void FlushPeer(Peer& peer) {
    if (!peer.enet) {
      for (int channel = 0; channel < NetProtocol::kChannels; ++channel) {
        for (size_t i = 0; i < peer.used[channel]; ++i)
          if (peer.sent.size() < 1024) peer.sent.push_back(peer.out[channel][i].Bytes());
        peer.used[channel] = 0;
      }
      return;
    }
    for (int channel = 0; channel < NetProtocol::kChannels; ++channel) {
      enet_uint32 flags = channel == NetProtocol::kReliable ? ENET_PACKET_FLAG_RELIABLE
                          : channel == NetProtocol::kVoice  ? ENET_PACKET_FLAG_UNSEQUENCED
                                                            : 0;
      for (size_t i = 0; i < peer.used[channel]; ++i) {
        const NetWriter& datagram = peer.out[channel][i];
        ENetPacket* packet = enet_packet_create(datagram.Bytes().data(), datagram.Size(), flags);
        if (packet && enet_peer_send(peer.enet, static_cast<enet_uint8>(channel), packet) != 0)
          enet_packet_destroy(packet);
      }
      peer.used[channel] = 0;
    }
  }

  // Rooms.

  bool CodeTaken(uint32_t number) const { return takenCodes[number / 64] >> (number % 64) & 1; }
  void TakeCode(uint32_t number) {
    takenCodes[number / 64] |= uint64_t{1} << (number % 64);
    ++codesTaken;
  }

  /// A code in use by no room and out of quarantine, or nothing when there is none. Random draws find
  /// one at once while the space is mostly free; past them, one walk over the space settles it.
  std::optional<uint32_t> NewCode() {
    if (takenCodes.empty()) takenCodes.resize((kCodeCount + 63) / 64);
    if (codesTaken >= codeCount) return std::nullopt;
    for (int draw = 0; draw < kCodeDraws; ++draw) {
      auto number = static_cast<uint32_t>(random() % codeCount);
      if (!CodeTaken(number)) {
        TakeCode(number);
        return number;
      }
    }
    uint32_t words = (codeCount + 63) / 64, start = static_cast<uint32_t>(random() % words);
    for (uint32_t step = 0; step < words; ++step) {
      uint32_t word = (start + step) % words;
      uint64_t open = ~takenCodes[word];
      if (uint32_t past = codeCount - word * 64; past < 64) open &= (uint64_t{1} << past) - 1;
      if (open == 0) continue;
      uint32_t number = word * 64 + static_cast<uint32_t>(std::countr_zero(open));
      TakeCode(number);
      return number;
    }
    return std::nullopt;
  }

  void Quarantine(uint32_t number, double now) {
    double until = now + options.codeQuarantine;
    if (releases.empty() || until - releases.back().from >= 1) releases.push_back({until, until, 0});
    releases.back().until = until;
    ++releases.back().count;
    quarantine.push_back(number);
  }

  /// Codes whose quarantine is over may be handed out again.
  void ReleaseCodes(double now) {
    while (!releases.empty() && releases.front().until <= now) {
      for (size_t i = 0; i < releases.front().count; ++i) {
        uint32_t number = quarantine.front();
        takenCodes[number / 64] &= ~(uint64_t{1} << (number % 64));
        --codesTaken;
        quarantine.pop_front();
      }
      releases.pop_front();
    }
  }

  std::string NewUserId(const Room& room, const std::string& deviceid) {
    std::string base = fmt::format("{:012x}", SipHash(salt, deviceid) >> 16);
    std::string id = base;
    for (int n = 2;; ++n) {
      bool taken = std::any_of(room.members.begin(), room.members.end(),
                               [&](uint32_t member) { return peers.at(member).userID == id; });
      if (!taken) return id;
      id = fmt::format("{}-{}", base, n);
    }
  }

  void Admit(Peer& peer, Room& room, const std::string& deviceid) {
    StopWaiting(peer);
    peer.room = room.code;
    peer.deviceid = deviceid;
    peer.userID = NewUserId(room, deviceid);
    room.members.push_back(peer.id);
    QueueMessage(peer, RoomCodeMessage{room.code});
    QueueMessage(peer, OwnerRoomMessage{peers.at(room.owner).userID});
  }

  void Refuse(Peer& peer, const char* why) {
    Log(spdlog::level::info, "Refused connection {}: {}", peer.id, why);
    Close(peer, false);
  }

  /// Ends a connection; what was queued for it goes out first when `deliver`.
  void Close(Peer& peer, bool deliver) {
    if (peer.closing) return;
    if (deliver) FlushPeer(peer);
    LeaveRoom(peer);
    StopWaiting(peer);
    peer.closing = true;
    peer.closedAt = Seconds();
    if (peer.enet) enet_peer_disconnect_later(peer.enet, 0);
  }

  void Create(Peer& peer, NetReader& in) {
    CreateRoomMessage m = CreateRoomMessage::Read(in);
    bool sizeOk = m.maxPlayers == 4 || m.maxPlayers == 6 || m.maxPlayers == 8 || m.maxPlayers == 12;
    if (!in.Done() || !sizeOk || m.mode > 5 || m.starttime > 23 || m.deviceid.empty() ||
        m.deviceid.size() > kLongestDeviceId)
      return Refuse(peer, "invalid room settings");
    if (!HasSpaceLocked(1)) return Refuse(peer, "no space for another room");
    if (peer.address != 0) {
      Bucket& made = addresses[peer.address].rooms;
      made.Fill(Seconds(), options.roomsPerAddressPerMinute / 60, options.roomsPerAddressPerMinute);
      if (made.left < 1) return Refuse(peer, "too many rooms from one address");
      made.left -= 1;
    }
    std::optional<uint32_t> number = NewCode();
    if (!number) return Refuse(peer, "every room code is in use");
    std::string code = CodeText(*number);
    Room& room = rooms[code];
    room.code = code;
    room.number = *number;
    room.settings = m;
    room.createdAt = TicksOfUnixSeconds(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
    room.owner = peer.id;
    Log(spdlog::level::info, "Room {} opened ({} players, mode {}, {})", code, m.maxPlayers, m.mode,
        m.everyone ? "public" : "private");
    Admit(peer, room, m.deviceid);
  }

  void Join(Peer& peer, NetReader& in) {
    JoinRoomMessage m = JoinRoomMessage::Read(in);
    if (!in.Done() || m.deviceid.empty() || m.deviceid.size() > kLongestDeviceId ||
        m.code.size() > kLongestCode)
      return Refuse(peer, "malformed join");
    auto found = rooms.find(m.code);
    if (found == rooms.end()) return Refuse(peer, "no such room");
    Room& room = found->second;
    if (room.kickedDevices.contains(m.deviceid)) return Refuse(peer, "kicked from that room");
    if (static_cast<int>(room.members.size()) >= room.settings.maxPlayers) return Refuse(peer, "room full");
    Admit(peer, room, m.deviceid);
  }

  void LeaveRoom(Peer& peer) {
    if (peer.room.empty()) return;
    voice.OnLeave(peer.id);
    Room& room = rooms.at(peer.room);
    for (auto it = room.objects.begin(); it != room.objects.end();) {
      if (it->second.owner == peer.id) {
        NetWriter body;
        body.VarUint(it->first);
        it = room.objects.erase(it);
        Broadcast(room, NetProtocol::kDestroy, body, NetProtocol::kReliable, peer.id);
      } else {
        ++it;
      }
    }
    std::erase(room.members, peer.id);
    peer.room.clear();
    peer.ready = false;
    if (room.members.empty()) {
      Log(spdlog::level::info, "Room {} closed", room.code);
      Quarantine(room.number, Seconds());
      rooms.erase(room.code);
      return;
    }
    if (room.owner == peer.id) {
      room.owner = room.members.front();  // the longest present
      OwnerRoomMessage owner{peers.at(room.owner).userID};
      for (uint32_t member : room.members) QueueMessage(peers.at(member), owner);
    }
  }

  /// To every ready member of the room but `except`.
  void Broadcast(Room& room, uint16_t id, const NetWriter& body, int channel, uint32_t except = 0) {
    for (uint32_t member : room.members) {
      Peer& to = peers.at(member);
      if (member != except && to.ready) Queue(to, id, body, channel);
    }
  }

  void WriteSpawn(NetWriter& out, const NetObj& object, bool owned) {
    out.VarUint(object.netId);
    out.Int(static_cast<int32_t>(object.kind));
    out.Bool(owned);
    out.VarUint(1);
    size_t stateSize = 0;
    for (const Bytes& field : object.fields) stateSize += field.size();
    out.VarUint(stateSize);
    for (const Bytes& field : object.fields) out.Raw(field);
    out.VarUint(object.lists.size());
    for (const Bytes& list : object.lists) {
      out.VarUint(list.size());
      out.Raw(list);
    }
    out.Raw(object.pose);
  }

  void SendSpawn(Peer& to, const NetObj& object) {
    NetWriter body;
    WriteSpawn(body, object, object.owner == to.id);
    Queue(to, NetProtocol::kSpawn, body, NetProtocol::kReliable);
  }

  void RemoveObject(Room& room, uint32_t netId) {
    room.objects.erase(netId);
    NetWriter body;
    body.VarUint(netId);
    Broadcast(room, NetProtocol::kDestroy, body, NetProtocol::kReliable);
  }

  NetObj* OwnedOfKind(Room& room, uint32_t owner, Prefab kind) {
    for (auto& [id, object] : room.objects)
      if (object.owner == owner && object.kind == kind) return &object;
    return nullptr;
  }

  void Spawn(Peer& peer, Room& room, NetReader& in) {
    SpawnMessage m = SpawnMessage::Read(in);
    const KindLayout* layout = FindLayout(static_cast<int32_t>(m.modo));
    if (!in.Done() || !layout) return Strike(peer, "malformed spawn");
    // One object of each kind per player: a new truck replaces the old one.
    if (NetObj* old = OwnedOfKind(room, peer.id, m.modo)) RemoveObject(room, old->netId);
    NetObj object;
    object.netId = nextObject++;
    object.kind = m.modo;
    object.owner = peer.id;
    for (WireShape shape : layout->fields) object.fields.push_back(DefaultOf(shape));
    for (WireShape shape : layout->lists) object.lists.push_back(DefaultOf(shape));
    if (m.modo == Prefab::Player) object.fields[0] = {99};  // a walker starts put away
    if (layout->userIdField >= 0) {
      NetWriter text;
      text.Text(peer.userID);
      object.fields[layout->userIdField] = text.Take();
    }
    if (layout->prefabField >= 0) {
      NetWriter prefab;
      prefab.U16(m.prefabID);
      object.fields[layout->prefabField] = prefab.Take();
    }
    NetObj& stored = room.objects[object.netId] = std::move(object);
    for (uint32_t member : room.members)
      if (peers.at(member).ready) SendSpawn(peers.at(member), stored);
  }

  void Despawn(Peer& peer, Room& room, NetReader& in) {
    DespawnMessage m = DespawnMessage::Read(in);
    if (!in.Done()) return Strike(peer, "malformed despawn");
    if (m.modo != Prefab::Reboque) return;
    if (NetObj* trailer = OwnedOfKind(room, peer.id, Prefab::Reboque)) RemoveObject(room, trailer->netId);
  }

  void Ready(Peer& peer, Room& room) {
    if (peer.ready) return;
    peer.ready = true;
    for (auto& [id, object] : room.objects) SendSpawn(peer, object);
  }

  void Kick(Peer& peer, Room& room, NetReader& in) {
    KickRoomMessage m = KickRoomMessage::Read(in);
    if (!in.Done()) return Strike(peer, "malformed kick");
    if (room.owner != peer.id) return Strike(peer, "kick by someone who does not own the room");
    for (uint32_t member : room.members) {
      Peer& target = peers.at(member);
      if (target.userID != m.userID || member == peer.id) continue;
      Log(spdlog::level::info, "Room {}: {} kicked", room.code, target.userID);
      room.kickedDevices.insert(target.deviceid);
      QueueMessage(target, KickedMessage{room.code});
      Close(target, true);  // the kicked message goes before the close
      return;
    }
  }

  void Command(Peer& peer, Room& room, NetReader& in) {
    uint32_t netId = static_cast<uint32_t>(in.VarUint());
    uint8_t component = in.Byte();
    uint16_t callId = in.U16();
    auto found = room.objects.find(netId);
    if (in.Failed()) return Strike(peer, "malformed command");
    if (found == room.objects.end()) return;  // it may have gone a moment ago
    NetObj& object = found->second;
    if (object.owner != peer.id) return Strike(peer, "command on another player's object");
    const CommandRule* command = component == 0 ? FindCommand(LayoutOf(object.kind), callId) : nullptr;
    if (!command) return Strike(peer, "unknown command");
    std::span<const uint8_t> argument = in.Raw(in.Remaining());
    NetReader check(argument);
    if (!SkipShape(check, command->argument) || !check.Done()) return Strike(peer, "malformed argument");

    NetWriter body;
    body.VarUint(netId);
    body.Byte(0);
    switch (command->action) {
      case CommandRule::Action::SetField: {
        Bytes& held = object.fields[command->target];
        if (std::equal(held.begin(), held.end(), argument.begin(), argument.end())) return;  // no change
        held.assign(argument.begin(), argument.end());
        body.VarUint(uint64_t{1} << command->target);
        body.Raw(argument);
        Broadcast(room, NetProtocol::kState, body, NetProtocol::kReliable);
        break;
      }
      case CommandRule::Action::SetList:
        object.lists[command->target].assign(argument.begin(), argument.end());
        body.Byte(static_cast<uint8_t>(command->target));
        body.Raw(argument);
        Broadcast(room, NetProtocol::kList, body, NetProtocol::kReliable);
        break;
      case CommandRule::Action::Chat: {
        size_t units = argument.size() >= 2 ? Utf16Units(argument.subspan(2)) : 0;
        bool absent = argument.size() == 2 && argument[0] == 0 && argument[1] == 0;
        if (absent || units < 1 || units > kLongestChat) return;
        body.U16(command->rpc);
        body.Raw(argument);
        Broadcast(room, NetProtocol::kRpc, body, NetProtocol::kReliable, peer.id);
        break;
      }
      case CommandRule::Action::Relay:
        body.U16(command->rpc);
        body.Raw(argument);
        Broadcast(room, NetProtocol::kRpc, body, command->channel, peer.id);
        break;
    }
  }

  /// Calls go from the server to the clients only: one that a client sends is not run.
  void StrayCall(Peer& peer, Room& room, NetReader& in) {
    uint32_t netId = static_cast<uint32_t>(in.VarUint());
    in.Byte();
    uint16_t callId = in.U16();
    auto found = room.objects.find(netId);
    const CommandRule* call =
        in.Failed() || found == room.objects.end() ? nullptr : FindCall(LayoutOf(found->second.kind), callId);
    if (call) Log(spdlog::level::warn, "RPC {} called on server.", call->rpcName);
    Strike(peer, "a call sent to the server");
  }

  void Pose(Peer& peer, Room& room, NetReader& in) {
    uint32_t netId = static_cast<uint32_t>(in.VarUint());
    std::span<const uint8_t> pose = in.Raw(in.Remaining());
    NetReader check(pose);
    if (in.Failed() || !NetProtocol::SkipPoseBody(check) || !check.Done())
      return Strike(peer, "malformed pose");
    auto found = room.objects.find(netId);
    if (found == room.objects.end()) return;
    if (found->second.owner != peer.id) return Strike(peer, "pose of another player's object");
    found->second.pose.assign(pose.begin(), pose.end());
    NetWriter body;
    body.VarUint(netId);
    body.Raw(pose);
    Broadcast(room, NetProtocol::kPose, body, NetProtocol::kUnreliable, peer.id);
  }

  void Strike(Peer& peer, const char* why) {
    Log(spdlog::level::debug, "Connection {}: {}", peer.id, why);
    if (++peer.strikes > options.largestStrikes) {
      Log(spdlog::level::warn, "Dropped connection {} after repeated bad messages ({})", peer.id, why);
      Close(peer, false);
    }
  }

  void Message(Peer& peer, uint16_t id, NetReader& in) {
    if (VoiceRelay::Handles(id)) return voice.OnMessage(peer.id, id, in);
    if (peer.room.empty()) {
      if (id == CreateRoomMessage::kId) return Create(peer, in);
      if (id == JoinRoomMessage::kId) return Join(peer, in);
      return Strike(peer, "message before entering a room");
    }
    Room& room = rooms.at(peer.room);
    switch (id) {
      case CreateRoomMessage::kId:
      case JoinRoomMessage::kId:
        return;  // already in a room
      case SpawnMessage::kId:
        return Spawn(peer, room, in);
      case DespawnMessage::kId:
        return Despawn(peer, room, in);
      case KickRoomMessage::kId:
        return Kick(peer, room, in);
      case NetProtocol::kReady:
        return Ready(peer, room);
      case NetProtocol::kCommand:
        return Command(peer, room, in);
      case NetProtocol::kPose:
        return Pose(peer, room, in);
      case NetProtocol::kRpc:
        return StrayCall(peer, room, in);
      default:
        return Strike(peer, "unknown message");
    }
  }

  void Receive(Peer& peer, std::span<const uint8_t> datagram, double now) {
    if (peer.closing) return;
    peer.messages =
        std::min(options.messageBurst, peer.messages + (now - peer.budgetAt) * options.messageRate);
    peer.bytes = std::min(options.byteBurst, peer.bytes + (now - peer.budgetAt) * options.byteRate);
    peer.budgetAt = peer.heardAt = now;
    peer.bytes -= static_cast<double>(datagram.size());
    NetReader batch(datagram);
    while (batch.Remaining() > 0 && !peer.closing) {
      uint16_t id = batch.U16();
      uint64_t length = batch.VarUint();
      if (batch.Failed() || length > batch.Remaining()) return Strike(peer, "malformed datagram");
      if (--peer.messages < 0 || peer.bytes < 0) {
        Log(spdlog::level::warn, "Dropped connection {} for flooding", peer.id);
        return Close(peer, false);
      }
      NetReader in(batch.Raw(static_cast<size_t>(length)));
      Message(peer, id, in);
    }
  }

  void Event(const ENetEvent& event, double now) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT: {
        Peer* peer = event.data == NetProtocol::kProtocolVersion
                         ? Connect(event.peer->address.host, event.peer, now)
                         : nullptr;
        if (!peer) {
          enet_peer_disconnect_now(event.peer, 0);
          return;
        }
        event.peer->data = reinterpret_cast<void*>(static_cast<uintptr_t>(peer->id));
        enet_peer_timeout(event.peer, 0, NetProtocol::kTimeoutMs, NetProtocol::kTimeoutMs);
        // ENet would drop a share of unreliable datagrams whenever round trips vary; poses and loop states
        // are small and steady, and the next one replaces a lost one anyway.
        enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                     ENET_PEER_PACKET_THROTTLE_SCALE, 0);
        return;
      }
      case ENET_EVENT_TYPE_RECEIVE: {
        auto found = peers.find(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(event.peer->data)));
        if (found != peers.end()) Receive(found->second, {event.packet->data, event.packet->dataLength}, now);
        enet_packet_destroy(event.packet);
        return;
      }
      case ENET_EVENT_TYPE_DISCONNECT: {
        auto found = peers.find(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(event.peer->data)));
        if (found != peers.end()) Forget(found);
        return;
      }
      default:
        return;
    }
  }

  void Housekeeping(double now) {
    // A client that is gone never acknowledges its goodbye, and ENet would keep its slot until the peer
    // time-out; one that is there has had time to.
    std::vector<uint32_t> unanswered;
    for (auto& [id, peer] : peers)
      if (peer.closing && peer.enet && now - peer.closedAt > options.goodbyeTime) unanswered.push_back(id);
    for (uint32_t id : unanswered) {
      auto found = peers.find(id);
      enet_peer_disconnect_now(found->second.enet, 0);
      Forget(found);
    }
    for (auto& [id, peer] : peers) {
      if (peer.closing) continue;
      if (peer.room.empty() && now - peer.connectedAt > options.unadmittedTimeout)
        Refuse(peer, "never asked for a room");
      else if (!peer.room.empty() && now - peer.heardAt > options.idleTimeout)
        Refuse(peer, "sent nothing for too long");
    }
    ReleaseCodes(now);
    KeepSlotsFree(now);
    for (auto it = addresses.begin(); it != addresses.end();) {
      AddressUse& use = it->second;
      use.rooms.Fill(now, options.roomsPerAddressPerMinute / 60, options.roomsPerAddressPerMinute);
      bool spent = use.connections > 0 || use.rooms.left < options.roomsPerAddressPerMinute;
      it = spent ? std::next(it) : addresses.erase(it);
    }
    logBudget.Fill(now, options.logRate, options.logBurst);
    if (logBudget.left >= 1) ReportLeftOut();
  }

  /// Room for one more room of the largest size, besides `alreadyIn` of its players who are connected
  /// already (a creator is one of its room's). Every connection that the server has taken in counts, one
  /// without a room or saying goodbye too; a handshake under way does not, since it is let go when slots
  /// run short.
  bool HasSpaceLocked(size_t alreadyIn = 0) const {
    return peers.size() - std::min(alreadyIn, peers.size()) + kLargestRoom <= options.largestPeerCount;
  }

  static RoomInfo InfoOf(const Room& room) {
    return {room.code,
            static_cast<int>(room.members.size()),
            room.settings.maxPlayers,
            room.settings.mode,
            room.settings.starttime,
            room.createdAt,
            room.settings.lockedtime,
            room.settings.everyone};
  }
};

RoomServer::RoomServer(RoomServerOptions options) : impl(std::make_unique<Impl>(std::move(options))) {}

RoomServer::~RoomServer() {
  if (impl->host) enet_host_destroy(impl->host);
}

bool RoomServer::Start() {
  static bool started = enet_initialize() == 0;
  if (!started) return false;
  ENetAddress address{};
  address.port = impl->options.port;
  if (enet_address_set_host_ip(&address, impl->options.bindAddress.c_str()) != 0) return false;
  impl->host = enet_host_create(&address, impl->options.largestPeerCount, NetProtocol::kChannels, 0, 0);
  if (!impl->host) return false;
  // ENet's own count of an address's slots takes in handshakes and goodbyes, which the rooms never see.
  impl->host->duplicatePeers =
      std::clamp<size_t>(impl->options.connectionsPerAddress, 1, ENET_PROTOCOL_MAXIMUM_PEER_ID);
  // A busy tick's datagrams must not overflow the socket while the rooms are being worked through.
  enet_socket_set_option(impl->host->socket, ENET_SOCKOPT_RCVBUF, 8 << 20);
  enet_socket_set_option(impl->host->socket, ENET_SOCKOPT_SNDBUF, 8 << 20);
  return true;
}

uint16_t RoomServer::Port() const { return impl->host ? impl->host->address.port : 0; }

void RoomServer::Poll(int timeoutMs) {
  if (!impl->host) {
    std::lock_guard lock(impl->mutex);
    impl->Housekeeping(Seconds());
    return;
  }
  double untilFlush = impl->nextFlush - Seconds();
  int wait = std::clamp(static_cast<int>(untilFlush * 1000), 0, timeoutMs);
  // ENet takes in what has arrived until it has an event to hand out, and queues the rest. It must have an
  // event to fill: without one it finishes a handshake only in its queue, and throws away what the new peer
  // sends in the meantime, until the peer's resend half a second later.
  ENetEvent event;
  int got = enet_host_service(impl->host, &event, static_cast<enet_uint32>(wait));
  std::lock_guard lock(impl->mutex);
  double now = Seconds();
  for (int handled = 0; got > 0 && handled < 100000; ++handled) {
    impl->Event(event, now);
    got = enet_host_check_events(impl->host, &event);
  }
  now = Seconds();
  if (now >= impl->nextHousekeeping) {
    impl->Housekeeping(now);
    impl->nextHousekeeping = now + 0.1;
  }
  if (now < impl->nextFlush) return;
  impl->nextFlush = now + impl->options.tick;
  if (impl->crowded) impl->KeepSlotsFree(now);
  for (auto& [id, peer] : impl->peers) impl->FlushPeer(peer);
  enet_host_flush(impl->host);
}

void RoomServer::Shutdown() {
  if (!impl->host) return;
  {
    std::lock_guard lock(impl->mutex);
    for (auto& [id, peer] : impl->peers) {
      impl->FlushPeer(peer);
      if (peer.enet) enet_peer_disconnect(peer.enet, 0);
    }
    if (!impl->rooms.empty()) spdlog::info("Closing {} rooms", impl->rooms.size());
    impl->rooms.clear();
  }
  // Lets the goodbyes out and their acknowledgements in, briefly.
  ENetEvent event;
  double until = Seconds() + impl->options.goodbyeTime;
  while (!impl->peers.empty() && Seconds() < until)
    if (enet_host_service(impl->host, &event, 10) > 0 && event.type == ENET_EVENT_TYPE_DISCONNECT)
      impl->peers.erase(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(event.peer->data)));
  enet_host_destroy(impl->host);
  impl->host = nullptr;
}

std::vector<RoomInfo> RoomServer::PublicRooms() const {
  std::lock_guard lock(impl->mutex);
  std::vector<RoomInfo> list;
  for (const auto& [code, room] : impl->rooms)
    if (room.settings.everyone) list.push_back(Impl::InfoOf(room));
  return list;
}

std::optional<RoomInfo> RoomServer::RoomByCode(const std::string& code) const {
  std::lock_guard lock(impl->mutex);
  auto found = impl->rooms.find(code);
  if (found == impl->rooms.end()) return std::nullopt;
  return Impl::InfoOf(found->second);
}

bool RoomServer::HasSpace() const {
  std::lock_guard lock(impl->mutex);
  return impl->HasSpaceLocked();
}

uint32_t RoomServer::AddLocalPeer(uint32_t address) {
  std::lock_guard lock(impl->mutex);
  Peer* peer = impl->Connect(address, nullptr, Seconds());
  return peer ? peer->id : 0;
}

void RoomServer::ReceiveLocal(uint32_t id, const std::vector<uint8_t>& datagram) {
  std::lock_guard lock(impl->mutex);
  auto found = impl->peers.find(id);
  if (found != impl->peers.end()) impl->Receive(found->second, datagram, Seconds());
}

std::vector<std::vector<uint8_t>> RoomServer::TakeSent(uint32_t id) {
  std::lock_guard lock(impl->mutex);
  auto found = impl->peers.find(id);
  return found == impl->peers.end() ? std::vector<Bytes>{} : std::move(found->second.sent);
}

void RoomServer::RemoveLocalPeer(uint32_t id) {
  std::lock_guard lock(impl->mutex);
  auto found = impl->peers.find(id);
  if (found == impl->peers.end() || found->second.enet) return;
  impl->Forget(found);
}

void RoomServer::FlushLocal() {
  std::lock_guard lock(impl->mutex);
  for (auto& [id, peer] : impl->peers)
    if (!peer.enet) impl->FlushPeer(peer);
}

bool RoomServer::LocalPeerOpen(uint32_t id) const {
  std::lock_guard lock(impl->mutex);
  auto found = impl->peers.find(id);
  return found != impl->peers.end() && !found->second.closing;
}

void RoomServer::UseFewCodes(uint32_t count) {
  std::lock_guard lock(impl->mutex);
  impl->codeCount = std::clamp<uint32_t>(count, 1, kCodeCount);
}

size_t RoomServer::RoomCount() const {
  std::lock_guard lock(impl->mutex);
  return impl->rooms.size();
}

}  // namespace korvo
