// The rooms: one UDP port serves every room, each isolated from the others. The server keeps every
// networked object's fields and lists as their encoded bytes, runs the commands of their owners, relays
// loop states, chat and poses, and gives late joiners the whole state. It knows no physics, world or clock.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace korvo {

struct RoomServerOptions {
  std::string bindAddress = "127.0.0.1";
  uint16_t port = 5104;  ///< 0 picks a free one
  /// ENet walks every slot on each pass, so this is not made larger than the rooms need: 125 full rooms.
  size_t largestPeerCount = 1500;
  double unadmittedTimeout = 10;  ///< s a connection may stay without asking for a room
  /// s a member of a room may send nothing before it is let go. A scene load keeps a client silent for
  /// less than the 30 s peer time-out, but the pause screen stops its poses and loop states altogether.
  double idleTimeout = 600;
  /// Messages a connection may send per second, and how many it may save up; beyond that it is dropped.
  double messageRate = 400, messageBurst = 800;
  double byteRate = 128 * 1024, byteBurst = 256 * 1024;
  int largestStrikes = 8;  ///< malformed or refused messages before a connection is dropped
  /// s before the code of a closed room is handed out again. Players keep the codes of the rooms they were
  /// kicked from (the lobby refuses those for good) and pass codes to friends, who may use them hours
  /// later: after a day, a kept code is unlikely to lead into a stranger's room.
  double codeQuarantine = 24 * 3600;
  /// Per address: connections, connections that have not yet asked for a room, and rooms made a minute
  /// (as many may be made at once). One household or café shares an address: two full rooms' worth.
  size_t connectionsPerAddress = 24, unadmittedPerAddress = 8;
  double roomsPerAddressPerMinute = 10;
  /// Lines a second that clients can cause the log to take, and how many it may save up; the lines left
  /// out are counted in the next one, so that nobody can fill the disk.
  double logRate = 5, logBurst = 100;
  /// s at most that stopping, or ending one connection, waits for the client to acknowledge it: on a poor
  /// link, long enough for a lost goodbye to be sent again, since a client that misses it waits for its
  /// time-out. A client that is gone would otherwise hold its slot for the 30 s peer time-out.
  double goodbyeTime = 2;
  /// What the messages of one tick cause goes out together: a room's traffic in a few datagrams per
  /// player instead of one per message.
  double tick = 0.01;  ///< s
};

/// What the directory shows of one room.
struct RoomInfo {
  std::string code;
  int users = 0, maxusers = 0, mode = 0, starttime = 0;
  int64_t createdat = 0;  ///< ticks of 100 ns since 0001-01-01, UTC
  bool lockedtime = false, everyone = true;
};

class RoomServer {
 public:
  explicit RoomServer(RoomServerOptions options);
  ~RoomServer();

  /// Binds the port; false when that fails.
  bool Start();
  /// Waits up to `timeoutMs` for traffic, handles all that came, then sends what it caused.
  void Poll(int timeoutMs);
  /// Tells every connection that the server is going, and lets the goodbyes out.
  void Shutdown();
  uint16_t Port() const;

  // For the directory, from any thread.
  std::vector<RoomInfo> PublicRooms() const;
  std::optional<RoomInfo> RoomByCode(const std::string& code) const;
  /// Room for one more room of the largest size.
  bool HasSpace() const;
  size_t RoomCount() const;

  // For the fuzzer, the benchmark and tests: a connection without a socket, fed datagrams directly. What
  // the server sends it is kept until taken. Without a socket, Poll only keeps house.
  /// 0 when the address has no room for another connection; address 0 is never limited.
  uint32_t AddLocalPeer(uint32_t address = 0);
  void ReceiveLocal(uint32_t peer, const std::vector<uint8_t>& datagram);
  std::vector<std::vector<uint8_t>> TakeSent(uint32_t peer);
  void RemoveLocalPeer(uint32_t peer);
  /// Sends what the handled messages caused.
  void FlushLocal();
  /// Whether the connection is there and not being closed.
  bool LocalPeerOpen(uint32_t peer) const;
  /// Hands out only the first `count` room codes, to see the code space run out.
  void UseFewCodes(uint32_t count);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl;
};

/// Ticks of 100 ns since 0001-01-01 for a Unix time in seconds.
inline int64_t TicksOfUnixSeconds(int64_t seconds) { return seconds * 10'000'000 + 621'355'968'000'000'000; }

}  // namespace korvo
