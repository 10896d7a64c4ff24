/*
 * Builds the directory's request URLs and turns its JSON replies into rooms and server addresses.
 * The replies are arrays read by position, so each reader checks the length and the types before
 * it takes a value. Numbers pass through ReadInteger, which holds them to the range given by the
 * caller. A failed check yields nullopt, but ReadList drops just the failing entry and goes on
 * with the rest.
 */
#include "online/lobby/Directory.h"

#include <fmt/format.h>

#include "online/wire/RoomMessages.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"

namespace korvo::RoomDirectory {
namespace {

std::optional<Json> Parse(std::string_view reply) {
  // The last argument turns exceptions off: broken text comes back as a discarded value, which is
  // tested below.
  Json json = Json::parse(reply, nullptr, false);
  if (json.is_discarded()) return std::nullopt;
  return json;
}

bool IsText(const Json& value) { return value.is_string(); }

/// A code that the room server would take: a longer one could not even be sent.
bool IsCode(const Json& value) {
  // The length is counted in bytes, so an accented letter in UTF-8 takes two or more of them.
  return value.is_string() && value.get_ref<const std::string&>().size() <= kLongestRoomCode;
}

// Stores the value only if it is a JSON integer within low to high, both included, and otherwise
// leaves `into` untouched. A number written as 3.0 is a float and is refused.
template <class T>
bool ReadInteger(const Json& value, T low, T high, T& into) {
  if (!value.is_number_integer()) return false;
  // Compared as unsigned, because a value above the int64_t maximum would wrap when read as
  // signed: 18446744073709551615 would turn into -1. The test for a negative high comes before its
  // cast, which would make it a huge limit.
  if (value.is_number_unsigned()) {
    uint64_t number = value.get<uint64_t>();
    if (high < 0 || number > static_cast<uint64_t>(high)) return false;
    if (low > 0 && number < static_cast<uint64_t>(low)) return false;
    into = static_cast<T>(number);
    return true;
  }
  // Negative numbers take this path, so -1 for a port fails against the low of 0.
  int64_t number = value.get<int64_t>();
  if (number < static_cast<int64_t>(low) || number > static_cast<int64_t>(high)) return false;
  into = static_cast<T>(number);
  return true;
}

bool ReadPort(const Json& value, uint16_t& port) {
  int number = 0;
  if (!ReadInteger(value, 0, 65535, number)) return false;
  port = static_cast<uint16_t>(number);
  return true;
}

/// A moment of the calendar, from 0001-01-01 to the end of 9999.
bool ReadTicks(const Json& value, DateTime& into) {
  return ReadInteger(value, int64_t{0}, DateTime::kLastTicks, into.ticks);
}

std::optional<Room> ReadRoom(const Json& entry) {
  // The size is tested first, since indexing a const array past its end is undefined.
  if (!entry.is_array() || entry.size() != 9 || !IsCode(entry[0]) || !IsText(entry[1]) ||
      !entry[8].is_boolean())
    return std::nullopt;
  // The seats in entry[4] are read before the players in entry[3], because they are the upper
  // limit for them: 5 players with 4 seats drops the entry.
  Room room;
  room.code = entry[0].get<std::string>();
  room.address = entry[1].get<std::string>();
  // Numbers that no room can have: fewer than no players or more than its seats, a room without seats,
  // and a starting hour beyond the byte that the room keeps it in.
  if (!ReadPort(entry[2], room.port) || !ReadInteger(entry[4], 1, INT32_MAX, room.maxusers) ||
      !ReadInteger(entry[3], 0, room.maxusers, room.users) || !ReadInteger(entry[5], 0, 5, room.mode) ||
      !ReadTicks(entry[6], room.createdat) || !ReadInteger(entry[7], 0, 255, room.starttime))
    return std::nullopt;
  room.lockedtime = entry[8].get<bool>();
  return room;
}

}  // namespace

std::string PathSegment(std::string_view text) {
  // Only a text that is exactly "." or ".." is handled here; "a..b" takes the ordinary escaping.
  if (text == "." || text == "..") return text == "." ? "%2E" : "%2E%2E";
  return Text::EscapeUri(text);
}

std::string ListUrl(const std::string& apiaddress, uint16_t build) {
  return fmt::format("{0}/room/list/{1}", apiaddress, build);
}

std::string CreateUrl(const std::string& apiaddress, uint16_t build) {
  return fmt::format("{0}/room/create/{1}", apiaddress, build);
}

std::string ByCodeUrl(const std::string& apiaddress, uint16_t build, const std::string& code) {
  return fmt::format("{0}/room/bycode/{1}/{2}", apiaddress, build, PathSegment(code));
}

std::optional<std::vector<Room>> ReadList(std::string_view reply) {
  std::optional<Json> json = Parse(reply);
  if (!json || !json->is_array()) return std::nullopt;
  std::vector<Room> rooms;
  for (const Json& entry : *json)
    if (std::optional<Room> room = ReadRoom(entry)) rooms.push_back(std::move(*room));
  // An array without a readable entry gives an empty list, not nullopt, which lets the lobby tell
  // "no rooms" from a failed reply.
  return rooms;
}

std::optional<RoomServer> ReadCreate(std::string_view reply) {
  std::optional<Json> json = Parse(reply);
  if (!json || !json->is_array() || json->size() != 2 || !IsText((*json)[0])) return std::nullopt;
  RoomServer server{(*json)[0].get<std::string>()};
  if (!ReadPort((*json)[1], server.port)) return std::nullopt;
  return server;
}

// Six values in the order of a list entry, without its players, seats and mode: code, address,
// port, creation time, starting hour and the lock.
std::optional<Found> ReadByCode(std::string_view reply) {
  std::optional<Json> json = Parse(reply);
  if (!json || !json->is_array() || json->size() != 6) return std::nullopt;
  const Json& entry = *json;
  if (!IsCode(entry[0]) || !IsText(entry[1]) || !entry[5].is_boolean()) return std::nullopt;
  Found found{entry[0].get<std::string>(), entry[1].get<std::string>()};
  if (!ReadPort(entry[2], found.port) || !ReadTicks(entry[3], found.createdat) ||
      !ReadInteger(entry[4], 0, 255, found.starttime))
    return std::nullopt;
  found.lockedtime = entry[5].get<bool>();
  return found;
}

}  // namespace korvo::RoomDirectory
