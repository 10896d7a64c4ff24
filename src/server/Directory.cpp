#include "server/Directory.h"

#include <microhttpd.h>
#include <netdb.h>
#include <spdlog/spdlog.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <sstream>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "server/Registry.h"
#include "server/RoomServer.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int64_t kReportLifetimeMs = 30'000;

struct Answer {
  unsigned status = 200;
  std::string body;
  const char* type = nullptr;  ///< no Content-Type when null
  bool allow = false;          ///< says which methods are known
  std::string signature;       ///< of the body, for a room server's report
};

Answer Json(const nlohmann::json& body) {
  return {200, body.is_null() ? "null" : body.dump(), "application/json"};
}

/// Leaves the path as it came, so that DecodePath sees every escape, a NUL's among them.
size_t KeepEscapes(void*, MHD_Connection*, char* text) { return std::strlen(text); }

}  // namespace

struct Directory::Impl {
  Impl(DirectoryOptions o, const RoomServer* r) : options(std::move(o)), rooms(r) {
    if (rooms && !options.secret.empty()) registry.KeepFirstSlot();
  }
  DirectoryOptions options;
  const RoomServer* rooms;
  RoomRegistry registry;
  /// The bodies of reports coming in. Only the loop's thread touches it.
  std::unordered_map<MHD_Connection*, std::string> bodies;
  MHD_Daemon* daemon = nullptr;
  std::thread thread;
  std::atomic<bool> stopping{false};
  int port = 0;
  /// By when each open connection must have sent its request's head. Only the loop's thread touches it.
  std::unordered_map<MHD_Connection*, Clock::time_point> headDue;

  Clock::duration HeadTime() const {
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(options.limits.headSeconds));
  }
  /// The answer to a head that breaks a limit or brings a body, or nothing for one that may be routed.
  std::optional<Answer> Refusal(MHD_Connection* connection, std::string_view method,
                                const std::string& path) const;
  Answer Route(const std::string& path);
  Answer Rooms(const std::string& path);
  Answer Report(MHD_Connection* connection, const std::string& body);
  Answer Picture(const std::string& path) const;
  void Loop();
  /// Cuts off every connection whose head is late; the library then closes it as it would any dropped one.
  void CutOffLateHeads();
};

std::string PictureFile(const std::string& folder, const std::string& path) {
  if (folder.empty() || path.empty() || path.find('\0') != std::string::npos ||
      path.find('\\') != std::string::npos)
    return {};
  std::stringstream segments(path);
  for (std::string segment; std::getline(segments, segment, '/');)
    if (segment.empty() || segment.front() == '.') return {};
  if (path.back() == '/') return {};
  std::error_code error;
  fs::path root = fs::canonical(folder, error);
  if (error) return {};
  fs::path file = fs::canonical(root / path, error);  // follows links, which must stay inside too
  if (error || !fs::is_regular_file(file, error)) return {};
  auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
  if (rootEnd != root.end()) return {};
  return file.string();
}

std::string DecodePath(const std::string& path) {
  std::string out;
  out.reserve(path.size());
  auto hex = [](char c) {
    return c >= '0' && c <= '9'   ? c - '0'
           : c >= 'a' && c <= 'f' ? c - 'a' + 10
           : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                  : -1;
  };
  for (size_t i = 0; i < path.size(); ++i) {
    int high = 0, low = 0;
    if (path[i] == '%' && i + 2 < path.size() && (high = hex(path[i + 1])) >= 0 &&
        (low = hex(path[i + 2])) >= 0) {
      out.push_back(static_cast<char>(high * 16 + low));
      i += 2;
    } else {
      out.push_back(path[i]);
    }
  }
  return out;
}

Answer Directory::Impl::Rooms(const std::string& path) {
  static const std::regex list(R"(/room/list/([^/]*))"), create(R"(/room/create/([^/]*))"),
      byCode(R"(/room/bycode/([^/]*)/(.*))");
  auto isBuild = [](const std::string& text) { return text == std::to_string(kDirectoryBuild); };
  // This process's rooms first, then those of every room server heard from lately.
  std::vector<LiveServer> servers;
  if (rooms) servers.push_back({options.publicAddress, options.roomPort, 0, rooms->Snapshot()});
  if (!options.secret.empty())
    for (LiveServer& server : registry.Live(Clock::now())) servers.push_back(std::move(server));
  std::smatch match;
  if (std::regex_match(path, match, list)) {
    nlohmann::json rows = nlohmann::json::array();
    if (isBuild(match[1]))
      for (const LiveServer& server : servers)
        for (const RoomInfo& room : server.rooms.rooms)
          if (room.everyone)
            rows.push_back({room.code, server.address, server.port, room.users, room.maxusers, room.mode,
                            room.createdat, room.starttime, room.lockedtime});
    return Json(rows);
  }
  if (std::regex_match(path, match, create)) {
    // Nothing is made here: the room is born with the client's create message, on the server with the
    // most room left.
    const LiveServer* best = nullptr;
    for (const LiveServer& server : servers)
      if (server.rooms.free > 0 && (!best || server.rooms.free > best->rooms.free)) best = &server;
    if (isBuild(match[1]) && best) return Json({best->address, best->port});
    return Json(nullptr);
  }
  if (std::regex_match(path, match, byCode)) {
    if (isBuild(match[1]) && !match[2].str().empty())
      for (const LiveServer& server : servers)
        for (const RoomInfo& room : server.rooms.rooms)
          if (room.code == match[2])
            return Json(
                {room.code, server.address, server.port, room.createdat, room.starttime, room.lockedtime});
    return Json(nullptr);
  }
  return {MHD_HTTP_NOT_FOUND};
}

Answer Directory::Impl::Report(MHD_Connection* connection, const std::string& body) {
  const char* signature = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, kSignatureHeader);
  if (!signature || !SignatureMatches(options.secret, body, signature)) return {MHD_HTTP_FORBIDDEN};
  std::optional<ServerReport> report = ParseReport(body);
  if (!report) return {MHD_HTTP_BAD_REQUEST};
  // A signed report copied off the wire can be played back only this long after it was sent.
  int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::system_clock::now().time_since_epoch())
                    .count();
  if (std::abs(now - report->sent) > kReportLifetimeMs) return {MHD_HTTP_FORBIDDEN};
  std::optional<int> slot = registry.Take(std::move(*report), Clock::now());
  if (!slot) return {MHD_HTTP_CONFLICT};
  Answer answer{200, nlohmann::json{{"slot", *slot}, {"sent", now}}.dump(), "application/json"};
  answer.signature = Signature(options.secret, answer.body);
  return answer;
}

Answer Directory::Impl::Picture(const std::string& path) const {
  std::string file = PictureFile(options.imagesFolder, path);
  std::ifstream in(file, std::ios::binary);
  if (file.empty() || !in) return {MHD_HTTP_NOT_FOUND};
  std::string extension = fs::path(file).extension().string();
  const char* type = extension == ".png"                           ? "image/png"
                     : extension == ".jpg" || extension == ".jpeg" ? "image/jpeg"
                                                                   : "application/octet-stream";
  return {200, std::string((std::istreambuf_iterator<char>(in)), {}), type};
}

std::optional<Answer> Directory::Impl::Refusal(MHD_Connection* connection, std::string_view method,
                                               const std::string& path) const {
  // The head as received: the request line and each header line with its separator and line end.
  struct Count {
    size_t headers = 0, bytes = 0;
  } count{0, method.size() + path.size() + 12};
  MHD_get_connection_values(
      connection, MHD_HEADER_KIND,
      [](void* cls, MHD_ValueKind, const char* key, const char* value) {
        auto& c = *static_cast<Count*>(cls);
        ++c.headers;
        c.bytes += std::strlen(key) + (value ? std::strlen(value) : 0) + 4;
        return MHD_YES;
      },
      &count);
  if (count.headers > static_cast<size_t>(options.limits.headers) ||
      count.bytes > static_cast<size_t>(options.limits.headerBytes))
    return Answer{MHD_HTTP_REQUEST_HEADER_FIELDS_TOO_LARGE};
  const char* length =
      MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
  // Room servers' reports are the one body taken, when there are room servers to listen to: of a length
  // given beforehand and small, so that no more is read than a report needs.
  if (method == MHD_HTTP_METHOD_POST && path == kReportPath && !options.secret.empty()) {
    char* end = nullptr;
    unsigned long long size = length ? std::strtoull(length, &end, 10) : 0;
    if (!length || *end != '\0' || end == length) return Answer{MHD_HTTP_LENGTH_REQUIRED};
    if (size > kLargestReport ||
        MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_TRANSFER_ENCODING))
      return Answer{MHD_HTTP_CONTENT_TOO_LARGE};
    return std::nullopt;
  }
  // Every other path is read-only, so no other request may bring a body.
  if (method != MHD_HTTP_METHOD_GET && method != MHD_HTTP_METHOD_HEAD)
    return Answer{MHD_HTTP_METHOD_NOT_ALLOWED, {}, nullptr, true};
  if ((length && std::string_view(length) != "0") ||
      MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_TRANSFER_ENCODING))
    return Answer{MHD_HTTP_CONTENT_TOO_LARGE};
  return std::nullopt;
}

Answer Directory::Impl::Route(const std::string& path) {
  std::string decoded = DecodePath(path);
  if (decoded.starts_with("/images/") && decoded.size() > 8) return Picture(decoded.substr(8));
  return Rooms(decoded);
}

void Directory::Impl::CutOffLateHeads() {
  Clock::time_point now = Clock::now();
  for (auto& [connection, due] : headDue) {
    if (now < due) continue;
    if (const MHD_ConnectionInfo* info =
            MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD))
      shutdown(info->connect_fd, SHUT_RDWR);
    due = now + std::chrono::seconds(1);  // closed by the next turn of the loop; this only guards a repeat
  }
}

void Directory::Impl::Loop() {
  Clock::time_point nextCheck = Clock::now();
  while (!stopping) {
    MHD_run_wait(daemon, 50);
    if (Clock::now() >= nextCheck) {
      CutOffLateHeads();
      nextCheck = Clock::now() + std::chrono::milliseconds(50);
    }
  }
}

Directory::Directory(DirectoryOptions options, const RoomServer* rooms)
    : impl(std::make_unique<Impl>(std::move(options), rooms)) {}

Directory::~Directory() { Stop(); }

bool Directory::Start() {
  Impl& d = *impl;
  const HttpLimits& limits = d.options.limits;
  addrinfo hints{}, *found = nullptr;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
  hints.ai_socktype = SOCK_STREAM;
  std::string port = std::to_string(d.options.port);
  if (getaddrinfo(d.options.bindAddress.c_str(), port.c_str(), &hints, &found) != 0 || !found) return false;
  std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, &freeaddrinfo);

  // Called once the head is in, and again once the body is: answering at the first call answers before any of
  // the body is read, and has the library close the connection after the answer.
  auto onRequest = [](void* cls, MHD_Connection* connection, const char* url, const char* method, const char*,
                      const char* upload, size_t* uploadSize, void** request) {
    Impl& d = *static_cast<Impl*>(cls);
    std::optional<Answer> refusal;
    bool report = std::string_view(method) == MHD_HTTP_METHOD_POST;  // no other POST gets past the head
    if (!*request) {
      d.headDue[connection] = Clock::time_point::max();
      *request = &d;
      refusal = d.Refusal(connection, method, url);
      if (!refusal) {
        if (report) {
          // A report's body is held to the head's time as well, so that a trickle cannot hold the connection.
          d.bodies[connection].clear();
          d.headDue[connection] = Clock::now() + d.HeadTime();
        }
        return MHD_YES;
      }
    } else if (report && *uploadSize > 0) {
      std::string& body = d.bodies[connection];
      if (body.size() + *uploadSize > kLargestReport) return MHD_NO;  // more than its length said
      body.append(upload, *uploadSize);
      *uploadSize = 0;
      return MHD_YES;
    }
    Answer answer = refusal ? *refusal : report ? d.Report(connection, d.bodies[connection]) : d.Route(url);
    d.bodies.erase(connection);
    MHD_Response* response =
        MHD_create_response_from_buffer(answer.body.size(), answer.body.data(), MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    if (answer.type) MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, answer.type);
    if (answer.allow) MHD_add_response_header(response, MHD_HTTP_HEADER_ALLOW, "GET, HEAD");
    if (!answer.signature.empty())
      MHD_add_response_header(response, kSignatureHeader, answer.signature.c_str());
    MHD_Result queued = MHD_queue_response(connection, answer.status, response);
    MHD_destroy_response(response);
    return queued;
  };
  auto onAnswered = [](void* cls, MHD_Connection* connection, void**, MHD_RequestTerminationCode) {
    Impl& d = *static_cast<Impl*>(cls);
    if (auto it = d.headDue.find(connection); it != d.headDue.end()) it->second = Clock::now() + d.HeadTime();
  };
  auto onConnection = [](void* cls, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code) {
    Impl& d = *static_cast<Impl*>(cls);
    if (code == MHD_CONNECTION_NOTIFY_STARTED)
      d.headDue[connection] = Clock::now() + d.HeadTime();
    else
      d.headDue.erase(connection), d.bodies.erase(connection);
  };
  unsigned silence = static_cast<unsigned>(std::max(1.0, std::ceil(limits.headSeconds)));
  // The head's bytes, the library's own records of it and an answer's head fit in twice the cap; a head that
  // outgrows it is answered 431 by the library itself.
  size_t memory = static_cast<size_t>(std::max(limits.headerBytes, 1024)) * 2 + 8192;
  unsigned flags = MHD_USE_EPOLL | (address->ai_family == AF_INET6 ? MHD_USE_IPv6 : 0);
  d.daemon = MHD_start_daemon(
      flags, 0, nullptr, nullptr, +onRequest, &d, MHD_OPTION_SOCK_ADDR, address->ai_addr,
      MHD_OPTION_CONNECTION_LIMIT, static_cast<unsigned>(std::max(limits.connections, 1)),
      MHD_OPTION_PER_IP_CONNECTION_LIMIT, static_cast<unsigned>(std::max(limits.connectionsPerAddress, 1)),
      MHD_OPTION_CONNECTION_TIMEOUT, silence, MHD_OPTION_CONNECTION_MEMORY_LIMIT, memory,
      MHD_OPTION_NOTIFY_COMPLETED, +onAnswered, &d, MHD_OPTION_NOTIFY_CONNECTION, +onConnection, &d,
      MHD_OPTION_UNESCAPE_CALLBACK, &KeepEscapes, nullptr, MHD_OPTION_END);
  if (!d.daemon) return false;
  d.port = MHD_get_daemon_info(d.daemon, MHD_DAEMON_INFO_BIND_PORT)->port;
  d.stopping = false;
  d.thread = std::thread([&d] { d.Loop(); });
  return true;
}

void Directory::Stop() {
  if (!impl->thread.joinable()) return;
  impl->stopping = true;
  impl->thread.join();
  MHD_stop_daemon(impl->daemon);
  impl->daemon = nullptr;
  impl->headDue.clear();
  impl->bodies.clear();
}

uint16_t Directory::Port() const { return static_cast<uint16_t>(impl->port); }

}  // namespace korvo
