#include "server/Directory.h"

#include <httplib.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "server/RoomServer.h"

namespace korvo {

namespace fs = std::filesystem;

struct Directory::Impl {
  Impl(DirectoryOptions o, const RoomServer& r) : options(std::move(o)), rooms(r) {}
  DirectoryOptions options;
  const RoomServer& rooms;
  httplib::Server http;
  std::thread thread;
  int port = 0;

  void Json(httplib::Response& response, const nlohmann::json& body) {
    response.set_content(body.is_null() ? "null" : body.dump(), "application/json");
  }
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

Directory::Directory(DirectoryOptions options, const RoomServer& rooms)
    : impl(std::make_unique<Impl>(std::move(options), rooms)) {}

Directory::~Directory() { Stop(); }

bool Directory::Start() {
  Impl& d = *impl;
  auto isBuild = [](const std::string& text) { return text == std::to_string(kDirectoryBuild); };

  d.http.Get(R"(/room/list/([^/]*))", [&d, isBuild](const httplib::Request& request, httplib::Response& response) {
    nlohmann::json list = nlohmann::json::array();
    if (isBuild(request.matches[1]))
      for (const RoomInfo& room : d.rooms.PublicRooms())
        list.push_back({room.code, d.options.publicAddress, d.options.roomPort, room.users, room.maxusers,
                        room.mode, room.createdat, room.starttime, room.lockedtime});
    d.Json(response, list);
  });
  d.http.Get(R"(/room/create/([^/]*))", [&d, isBuild](const httplib::Request& request, httplib::Response& response) {
    // Nothing is made here: the room is born with the client's create message.
    if (isBuild(request.matches[1]) && d.rooms.HasSpace())
      d.Json(response, {d.options.publicAddress, d.options.roomPort});
    else
      d.Json(response, nullptr);
  });
  d.http.Get(R"(/room/bycode/([^/]*)/(.*))", [&d, isBuild](const httplib::Request& request,
                                                           httplib::Response& response) {
    std::optional<RoomInfo> room;
    if (isBuild(request.matches[1]) && !request.matches[2].str().empty())
      room = d.rooms.RoomByCode(request.matches[2]);
    if (room)
      d.Json(response, {room->code, d.options.publicAddress, d.options.roomPort, room->createdat, room->starttime,
                        room->lockedtime});
    else
      d.Json(response, nullptr);
  });
  d.http.Get(R"(/images/(.+))", [&d](const httplib::Request& request, httplib::Response& response) {
    std::string file = PictureFile(d.options.imagesFolder, request.matches[1]);
    std::ifstream in(file, std::ios::binary);
    if (file.empty() || !in) {
      response.status = 404;
      return;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::string extension = fs::path(file).extension().string();
    const char* type = extension == ".png"                        ? "image/png"
                       : extension == ".jpg" || extension == ".jpeg" ? "image/jpeg"
                                                                     : "application/octet-stream";
    response.set_content(bytes, type);
  });

  d.port = d.options.port == 0 ? d.http.bind_to_any_port(d.options.bindAddress)
                               : (d.http.bind_to_port(d.options.bindAddress, d.options.port) ? d.options.port : -1);
  if (d.port <= 0) return false;
  d.thread = std::thread([&d] { d.http.listen_after_bind(); });
  return true;
}

void Directory::Stop() {
  if (!impl->thread.joinable()) return;
  impl->http.stop();
  impl->thread.join();
}

uint16_t Directory::Port() const { return static_cast<uint16_t>(impl->port); }

}  // namespace korvo
