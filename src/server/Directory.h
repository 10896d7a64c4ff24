// The room directory over HTTP: the public rooms, where to create one and a room by its code, as JSON;
// and a folder of pictures, the game's default image service.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace korvo {

class RoomServer;

struct DirectoryOptions {
  std::string bindAddress = "127.0.0.1";
  uint16_t port = 5103;  ///< 0 picks a free one
  /// What clients are told to connect to.
  std::string publicAddress = "127.0.0.1";
  uint16_t roomPort = 5104;
  std::string imagesFolder;  ///< empty serves no pictures
};

inline constexpr int kDirectoryBuild = 99;

class Directory {
 public:
  Directory(DirectoryOptions options, const RoomServer& rooms);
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

}  // namespace korvo
