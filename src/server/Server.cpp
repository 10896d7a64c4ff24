#include "server/Server.h"

#include <spdlog/spdlog.h>

namespace korvo {

Server::Server(ServerOptions o)
    : options(std::move(o)), rooms([&] {
        RoomServerOptions roomOptions = options.rooms;
        roomOptions.bindAddress = options.bindAddress;
        roomOptions.port = options.roomPort;
        return roomOptions;
      }()) {}

Server::~Server() { Stop(); }

bool Server::Start() {
  if (!rooms.Start()) {
    spdlog::error("Cannot open UDP port {} on {}", options.roomPort, options.bindAddress);
    return false;
  }
  std::string address = options.publicAddress;
  if (address.empty()) address = options.bindAddress == "0.0.0.0" ? "127.0.0.1" : options.bindAddress;
  directory = std::make_unique<Directory>(
      DirectoryOptions{.bindAddress = options.bindAddress,
                       .port = options.directoryPort,
                       .publicAddress = address,
                       .roomPort = options.publicPort ? options.publicPort : rooms.Port(),
                       .imagesFolder = options.imagesFolder,
                       .limits = options.http},
      rooms);
  if (!directory->Start()) {
    spdlog::error("Cannot open TCP port {} on {}", options.directoryPort, options.bindAddress);
    return false;
  }
  spdlog::info("Directory on http://{}:{}/, rooms on UDP {}, handing out {}:{}", options.bindAddress,
               directory->Port(), rooms.Port(), address,
               options.publicPort ? options.publicPort : rooms.Port());
  return true;
}

void Server::Run(const std::atomic<bool>& stop) {
  while (!stop) rooms.Poll(2);
  if (directory) directory->Stop();
  rooms.Shutdown();
}

void Server::RunInBackground() {
  stopping = false;
  background = std::thread([this] { Run(stopping); });
}

void Server::Stop() {
  if (background.joinable()) {
    stopping = true;
    background.join();
  }
  if (directory) directory->Stop();
}

}  // namespace korvo
