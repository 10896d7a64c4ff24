// The room directory over HTTP: the public rooms, where to create one and a room by its code, as JSON;
// and a folder of pictures, the game's default image service.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace korvo {

class RoomServer;

/// What one client may spend of the directory. Every connection is served from one event loop, so a slow or
/// idle one holds no thread; these bound how long and how much it may hold at all.
struct HttpLimits {
  /// Seconds from a connection's opening (or its previous answer) to the end of its request's head; a client
  /// that is slower is cut off. Also how long a connection may stay silent while an answer goes out.
  double headSeconds = 5;
  int headerBytes = 8192;  ///< request line and header lines together
  int headers = 50;
  int connections = 512;  ///< open at once; more wait to be accepted
  int connectionsPerAddress = 32;
};

struct DirectoryOptions {
  std::string bindAddress = "127.0.0.1";
  uint16_t port = 5103;  ///< 0 picks a free one
  /// What clients are told to connect to.
  std::string publicAddress = "127.0.0.1";
  uint16_t roomPort = 5104;
  std::string imagesFolder;  ///< empty serves no pictures
  HttpLimits limits;
  /// Shared with the room servers in other processes; empty listens to none.
  std::string secret;
};

inline constexpr int kDirectoryBuild = 99;

class Directory {
 public:
  /// `rooms` are those of this process, or null for a directory that only lists the servers reporting to it.
  Directory(DirectoryOptions options, const RoomServer* rooms);
  ~Directory();
  /// Binds and starts answering on a thread of its own; false when the port cannot be had.
  bool Start();
  void Stop();
  uint16_t Port() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl;
};

/// The file under `folder` that a request path names, or empty when the path would leave the folder,
/// names a hidden or odd segment, or no plain file.
std::string PictureFile(const std::string& folder, const std::string& path);

/// A request path with its %XX escapes decoded; a NUL stays in it, for the path's checks to refuse.
std::string DecodePath(const std::string& path);

}  // namespace korvo
