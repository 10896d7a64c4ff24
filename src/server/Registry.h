// The room servers that run beside a directory, in processes or on machines of their own: each reports its
// rooms over HTTP, signed with a secret that the directory shares with them, and the directory lists what
// the servers heard from lately hold.
#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/RoomServer.h"

namespace korvo {

/// The path that room servers report to, and the header that carries a report's or an answer's signature.
inline constexpr const char* kReportPath = "/server/report";
inline constexpr const char* kSignatureHeader = "X-Korvo-Signature";
/// Most bytes of one report: a full server's rooms take under a quarter of it.
inline constexpr size_t kLargestReport = 64 * 1024;

/// HMAC-SHA256 of `body` under `secret`, in lower-case hex.
std::string Signature(const std::string& secret, std::string_view body);
/// Whether `signature` is the body's, compared in constant time.
bool SignatureMatches(const std::string& secret, std::string_view body, std::string_view signature);
/// The first line of a secret file, without its line end; nothing when the file cannot be read or holds
/// fewer than 16 bytes.
std::optional<std::string> ReadSecret(const std::string& file);

/// One report: where clients reach the server, the code slot it was given (-1 before it has one), and
/// what it holds. `sent` is the sender's wall clock in ms since 1970, which bounds how long a copied
/// report could be played back.
struct ServerReport {
  std::string address;
  uint16_t port = 0;
  int slot = -1;
  int64_t sent = 0;
  RoomServer::Report rooms;
};
std::string ReportText(const ServerReport& report);
std::optional<ServerReport> ParseReport(std::string_view text);

/// What the directory keeps of one room server.
struct LiveServer {
  std::string address;
  uint16_t port = 0;
  int slot = -1;
  RoomServer::Report rooms;
};

class RoomRegistry {
 public:
  using Clock = std::chrono::steady_clock;
  /// A server not heard from for `dropAfter` is no longer listed, and its slot is free again.
  explicit RoomRegistry(Clock::duration dropAfter = std::chrono::seconds(4));

  /// Keeps slot 0 for the rooms of the directory's own process.
  void KeepFirstSlot();
  /// Takes a report whose signature has been checked. The answer is the slot the server is to draw its
  /// codes from: the one it holds, or a free one for a newcomer; nothing when the slots are all taken, or
  /// when another live server holds the one it claims.
  std::optional<int> Take(ServerReport report, Clock::time_point now);
  /// The servers heard from lately, in the order they first reported.
  std::vector<LiveServer> Live(Clock::time_point now);

 private:
  struct Entry {
    LiveServer server;
    Clock::time_point heard;
    uint64_t since = 0;  ///< order of the first report
  };
  std::mutex mutex;
  Clock::duration dropAfter;
  std::vector<Entry> entries;
  /// When each slot was last let go: a free slot that was held longest ago is handed out first, so that a
  /// server cut off for a while is unlikely to find its slot with another when it comes back.
  std::vector<Clock::time_point> freedAt;
  bool firstKept = false;
  uint64_t nextOrder = 0;
  void DropStale(Clock::time_point now);
};

}  // namespace korvo
