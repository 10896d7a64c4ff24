/*
 * Signs and checks what room servers and their directory send each other, turns a report into JSON
 * and back, and keeps the table of live servers with the code slot of each. RoomRegistry::Take
 * relies on the slot range that ParseReport enforces, because slots index freedAt. Take and Live
 * share the table under one mutex, and both drop silent servers first, so no timer is needed and
 * the caller supplies the time.
 */
#include "server/Registry.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace korvo {

std::string Signature(const std::string& secret, std::string_view body) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned length = 0;
  HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
       reinterpret_cast<const unsigned char*>(body.data()), body.size(), digest, &length);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  // The high half of a byte comes first: 0xAF becomes "af". SHA-256's 32 bytes give 64 characters.
  for (unsigned i = 0; i < length; ++i) text += {kHex[digest[i] >> 4], kHex[digest[i] & 15]};
  return text;
}

bool SignatureMatches(const std::string& secret, std::string_view body, std::string_view signature) {
  std::string expected = Signature(secret, body);
  // The lengths must agree first, because CRYPTO_memcmp reads expected.size() bytes from both
  // sides.
  return signature.size() == expected.size() &&
         CRYPTO_memcmp(expected.data(), signature.data(), expected.size()) == 0;
}

std::optional<std::string> ReadSecret(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::string line;
  if (!in || !std::getline(in, line)) return std::nullopt;
  // Binary mode leaves the carriage return of a CRLF file in the line. It goes before the length
  // check, so 15 characters and a carriage return are too short.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() < 16) return std::nullopt;
  return line;
}

std::string ReportText(const ServerReport& report) {
  nlohmann::json rooms = nlohmann::json::array();
  // Rows carry no keys and ParseReport reads them by position, so a change of order must be made
  // in both.
  for (const RoomInfo& room : report.rooms.rooms)
    rooms.push_back({room.code, room.users, room.maxusers, room.mode, room.createdat, room.starttime,
                     room.lockedtime, room.everyone});
  return nlohmann::json{{"address", report.address},
                        {"port", report.port},
                        {"slot", report.slot},
                        {"sent", report.sent},
                        {"capacity", report.rooms.capacity},
                        {"free", report.rooms.free},
                        {"rooms", rooms}}
      .dump();
}

std::optional<ServerReport> ParseReport(std::string_view text) {
  // With exceptions off, malformed text gives a discarded value, which is no object. The catch
  // below handles missing keys and wrong types.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  try {
    ServerReport report;
    report.address = json.at("address").get<std::string>();
    report.port = json.at("port").get<uint16_t>();
    report.slot = json.at("slot").get<int>();
    report.sent = json.at("sent").get<int64_t>();
    report.rooms.capacity = json.at("capacity").get<int>();
    report.rooms.free = json.at("free").get<int>();
    // A slot of -1 is a newcomer's. Holding free between 0 and capacity also rules out a negative
    // capacity.
    if (report.address.empty() || report.address.size() > 255 || report.port == 0 || report.slot < -1 ||
        report.slot >= RoomServer::kCodeSlots || report.rooms.free < 0 ||
        report.rooms.free > report.rooms.capacity)
      return std::nullopt;
    for (const nlohmann::json& row : json.at("rooms")) {
      RoomInfo room;
      room.code = row.at(0).get<std::string>();
      room.users = row.at(1).get<int>();
      room.maxusers = row.at(2).get<int>();
      room.mode = row.at(3).get<int>();
      room.createdat = row.at(4).get<int64_t>();
      room.starttime = row.at(5).get<int>();
      room.lockedtime = row.at(6).get<bool>();
      room.everyone = row.at(7).get<bool>();
      // One bad row refuses the whole report, not just that room.
      if (room.code.empty() || room.code.size() > 16) return std::nullopt;
      report.rooms.rooms.push_back(std::move(room));
    }
    return report;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

// The earliest possible time marks a slot as never held, which puts it ahead of those that were
// let go.
RoomRegistry::RoomRegistry(Clock::duration drop)
    : dropAfter(drop), freedAt(RoomServer::kCodeSlots, Clock::time_point::min()) {}

// From here on Take refuses slot 0 even to a server that already holds it, so this belongs before
// the first report.
void RoomRegistry::KeepFirstSlot() {
  std::lock_guard lock(mutex);
  firstKept = true;
}

void RoomRegistry::DropStale(Clock::time_point now) {
  std::erase_if(entries, [&](const Entry& entry) {
    if (now - entry.heard < dropAfter) return false;
    // The slot counts as freed when the silence is noticed, which may be later than when dropAfter
    // ran out.
    if (entry.server.slot >= 0) freedAt[entry.server.slot] = now;
    return true;
  });
}

std::optional<int> RoomRegistry::Take(ServerReport report, Clock::time_point now) {
  std::lock_guard lock(mutex);
  DropStale(now);
  auto same = [&](const Entry& entry) {
    return entry.server.address == report.address && entry.server.port == report.port;
  };
  // A server's own entry does not count against it, so one restarted at the same address and port
  // may get its old slot back.
  auto held = [&](int slot) {
    return (slot == 0 && firstKept) || std::any_of(entries.begin(), entries.end(), [&](const Entry& entry) {
             return entry.server.slot == slot && !same(entry);
           });
  };
  int slot = report.slot;
  if (slot >= 0 && held(slot)) return std::nullopt;
  if (slot < 0) {
    std::optional<int> best;
    // Picks the slot let go longest ago: if only 1 and 2 are open, freed at 10 s and 5 s, it takes
    // 2. Ties go to the lowest number.
    for (int candidate = 0; candidate < RoomServer::kCodeSlots; ++candidate)
      if (!held(candidate) && (!best || freedAt[candidate] < freedAt[*best])) best = candidate;
    if (!best) return std::nullopt;
    slot = *best;
  }
  auto found = std::find_if(entries.begin(), entries.end(), same);
  if (found == entries.end()) {
    found = entries.insert(entries.end(), Entry{.since = nextOrder++});
  } else if (found->server.slot != slot && found->server.slot >= 0) {
    freedAt[found->server.slot] = now;  // the same address and port, started anew
  }
  // The address is moved out only here because `same` compares against it above.
  found->server = {std::move(report.address), report.port, slot, std::move(report.rooms)};
  found->heard = now;
  return slot;
}

std::vector<LiveServer> RoomRegistry::Live(Clock::time_point now) {
  std::lock_guard lock(mutex);
  DropStale(now);
  std::vector<LiveServer> live;
  live.reserve(entries.size());
  for (const Entry& entry : entries) live.push_back(entry.server);
  return live;
}

}  // namespace korvo
