/*
 * Turns one set of options into a running room server. Start binds the rooms first, then works out
 * the address and port to hand out, and finally starts either a reporter or a directory, depending
 * on the role. Run then occupies the calling thread, polling the rooms until its flag is set, and
 * takes the parts down in order. RunInBackground does the same on a thread that Stop ends and
 * joins.
 */
#include "server/Server.h"

#include <spdlog/spdlog.h>

#include <chrono>

namespace korvo {

// The lambda reads the member `options`, not the moved-from `o`. That works because `options` is
// declared before `rooms` in the class and so is built first; swapping the two declarations would
// break it.
Server::Server(ServerOptions o)
    : options(std::move(o)), rooms([&] {
        // The limits are copied as given, but the address and port in them are overwritten, so the
        // outer options decide where the rooms listen.
        RoomServerOptions roomOptions = options.rooms;
        roomOptions.bindAddress = options.bindAddress;
        roomOptions.port = options.roomPort;
        return roomOptions;
      }()) {}

// A std::thread destroyed while still joinable ends the program, so the background thread has to
// be joined first.
Server::~Server() { Stop(); }

bool Server::Start() {
  bool hostsRooms = options.role != ServerRole::Directory;
  // With the Directory role the first test fails and the rooms' port is left unbound.
  if (hostsRooms && !rooms.Start()) {
    spdlog::error("Cannot open UDP port {} on {}", options.roomPort, options.bindAddress);
    return false;
  }
  std::string address = options.publicAddress;
  if (address.empty()) address = options.bindAddress == "0.0.0.0" ? "127.0.0.1" : options.bindAddress;
  // Read after rooms.Start(), because a roomPort of 0 is only settled by binding.
  uint16_t publicPort = options.publicPort ? options.publicPort : rooms.Port();
  if (options.role == ServerRole::Rooms) {
    // This role returns from inside the branch, so `directory` stays null and DirectoryPort()
    // gives 0.
    reporter = std::make_unique<Reporter>(ReporterOptions{.directory = options.directoryAddress,
                                                          .secret = options.secret,
                                                          .publicAddress = address,
                                                          .publicPort = publicPort},
                                          rooms);
    reporter->Start();
    spdlog::info("Rooms on UDP {}, reporting to {} as {}:{}", rooms.Port(), options.directoryAddress, address,
                 publicPort);
    return true;
  }
  // With a secret, rooms elsewhere may report here, and this process's own rooms keep the first code slot.
  if (hostsRooms && !options.secret.empty()) rooms.UseCodeSlot(0);
  // The directory gets a null pointer in place of the rooms when this process hosts none.
  directory = std::make_unique<Directory>(DirectoryOptions{.bindAddress = options.bindAddress,
                                                           .port = options.directoryPort,
                                                           .publicAddress = address,
                                                           .roomPort = publicPort,
                                                           .imagesFolder = options.imagesFolder,
                                                           .limits = options.http,
                                                           .secret = options.secret},
                                          hostsRooms ? &rooms : nullptr);
  if (!directory->Start()) {
    spdlog::error("Cannot open TCP port {} on {}", options.directoryPort, options.bindAddress);
    return false;
  }
  if (hostsRooms)
    spdlog::info("Directory on http://{}:{}/, rooms on UDP {}, handing out {}:{}", options.bindAddress,
                 directory->Port(), rooms.Port(), address, publicPort);
  else
    spdlog::info("Directory on http://{}:{}/, listing the rooms of the servers that report to it",
                 options.bindAddress, directory->Port());
  return true;
}

// Blocks until `stop` is set. Stop() sets only the member flag that RunInBackground passes, so a
// caller with a flag of its own must set that itself.
void Server::Run(const std::atomic<bool>& stop) {
  if (options.role == ServerRole::Directory) {
    while (!stop) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (directory) directory->Stop();
    return;
  }
  while (!stop) rooms.Poll(2);
  // Reports and directory end before the rooms shut down, since both were given the rooms to work
  // from.
  StopReporting();
  if (directory) directory->Stop();
  rooms.Shutdown();
}

// Run and Stop both come through here, so the reporter may be told to stop more than once; the
// object itself is kept.
void Server::StopReporting() {
  if (reporter) reporter->Stop();
}

void Server::RunInBackground() {
  // Cleared before the thread starts, or a run after an earlier Stop would end at once.
  stopping = false;
  background = std::thread([this] { Run(stopping); });
}

void Server::Stop() {
  if (background.joinable()) {
    // Set before the join, which would otherwise wait for a loop that has no reason to end.
    stopping = true;
    background.join();
  }
  StopReporting();
  if (directory) directory->Stop();
}

}  // namespace korvo
