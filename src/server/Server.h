// The room server's process: the directory, the rooms with their voice relay, and the pictures, all in one by
// default; or only the directory, listing the rooms of servers that report to it; or only rooms, reporting
// to a directory elsewhere. One thread runs the rooms; the directory answers on a thread of its own and
// reads the rooms' table.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "server/Directory.h"
#include "server/Reporter.h"
#include "server/RoomServer.h"

namespace korvo {

enum class ServerRole { Both, Directory, Rooms };

struct ServerOptions {
  ServerRole role = ServerRole::Both;
  /// For rooms alone: the directory's base address, "http://HOST:PORT".
  std::string directoryAddress;
  /// Shared by the directory and the room servers that report to it; empty for none.
  std::string secret;
  std::string bindAddress = "127.0.0.1";
  /// What the directory hands out; empty means the bind address, or loopback when that is every address.
  std::string publicAddress;
  uint16_t directoryPort = 5103, roomPort = 5104;  ///< 0 picks a free one
  /// The rooms' port that the directory hands out, where it differs from the bound one (a forwarded
  /// port, a relay); 0 means the bound one.
  uint16_t publicPort = 0;
  std::string imagesFolder = "images";
  HttpLimits http;
  RoomServerOptions rooms;
};

class Server {
 public:
  explicit Server(ServerOptions options);
  ~Server();

  /// Binds both ports; false, with a logged reason, when either cannot be had.
  bool Start();
  /// Runs the rooms on this thread until `stop` is set, then closes every connection.
  void Run(const std::atomic<bool>& stop);
  /// Runs them on a thread of its own, for tests; Stop ends it.
  void RunInBackground();
  void Stop();

  uint16_t DirectoryPort() const { return directory ? directory->Port() : 0; }
  uint16_t RoomPort() const { return rooms.Port(); }
  /// Ends the reports to the directory, as though this server were cut off from it; for tests.
  void StopReporting();
  RoomServer& Rooms() { return rooms; }

 private:
  ServerOptions options;
  RoomServer rooms;
  std::unique_ptr<Directory> directory;
  std::unique_ptr<Reporter> reporter;
  std::atomic<bool> stopping{false};
  std::thread background;
};

}  // namespace korvo
