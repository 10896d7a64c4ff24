// A room server's side of running beside a directory elsewhere: it tells the directory where clients reach
// it and what rooms it holds, whenever they change and every two seconds besides, and draws its room codes
// from the slot that the directory gives it.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "server/RoomServer.h"

namespace korvo {

struct ReporterOptions {
  std::string directory;  ///< base address, "http://HOST:PORT"
  std::string secret;
  std::string publicAddress;  ///< what clients are told to connect to
  uint16_t publicPort = 0;
  double period = 2;   ///< s between reports when nothing changes
  double look = 0.1;   ///< s between looks at the rooms for a change
  double timeout = 1;  ///< s a report may take
};

class Reporter {
 public:
  Reporter(ReporterOptions options, RoomServer& rooms);
  ~Reporter();
  void Start();
  void Stop();

 private:
  ReporterOptions options;
  RoomServer& rooms;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable wake;
  bool stopping = false;
  void Run();
  /// Sends one report; the slot the directory answered with, or -2 when it could not be had.
  int Send(const RoomServer::Report& report, int slot);
};

}  // namespace korvo
