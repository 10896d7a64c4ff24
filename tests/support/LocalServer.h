// A whole room server inside the test's process, on free loopback ports and on a thread of its own: for
// tests that need its real sockets but not a process of its own.
#pragma once

#include <memory>
#include <utility>

#include "server/Server.h"

namespace korvo {

/// Started and running, or null when its ports could not be had; it stops when it goes.
inline std::unique_ptr<Server> StartLocalServer(ServerOptions options = {}) {
  options.directoryPort = 0;
  options.roomPort = 0;
  auto server = std::make_unique<Server>(std::move(options));
  if (!server->Start()) return nullptr;
  server->RunInBackground();
  return server;
}

}  // namespace korvo
