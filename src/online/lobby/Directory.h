// The room directory's three requests and the reading of its replies. The directory is a small HTTP
// service; anything it answers is outside input, so a reply that is not what it should be is refused
// whole, and a room entry that is not is skipped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Time.h"

namespace korvo::RoomDirectory {

inline constexpr float kTimeout = 10;  ///< s
/// The directory says this when it has no room server free, or no room of that code.
inline constexpr std::string_view kNone = "null";

/// One entry of the room list.
struct Room {
  std::string code, address;
  uint16_t port = 0;
  int users = 0, maxusers = 0;
  int mode = 0;  ///< 0..5
  DateTime createdat;
  int starttime = 0;  ///< hour
  bool lockedtime = false;
};

struct RoomServer {
  std::string address;
  uint16_t port = 0;
};

/// A room found by its code.
struct Found {
  std::string code, address;
  uint16_t port = 0;
  DateTime createdat;
  int starttime = 0;
  bool lockedtime = false;
};

std::string ListUrl(const std::string& apiaddress, uint16_t build);
std::string CreateUrl(const std::string& apiaddress, uint16_t build);
/// The code goes as typed, blanks and all, as one path segment.
std::string ByCodeUrl(const std::string& apiaddress, uint16_t build, const std::string& code);
/// Percent-encoded so that it stays one segment: a lone "." or ".." is encoded too, which nothing on the
/// way may then read as a step up the path.
std::string PathSegment(std::string_view text);

/// Null when the reply is not an array; its malformed entries are left out.
std::optional<std::vector<Room>> ReadList(std::string_view reply);
/// Null for a malformed reply; "null" is told apart before.
std::optional<RoomServer> ReadCreate(std::string_view reply);
std::optional<Found> ReadByCode(std::string_view reply);

}  // namespace korvo::RoomDirectory
