// korvo-server: the room directory, the rooms, their voice and the pictures, in one process.
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include <atomic>
#include <csignal>

#include "server/Server.h"

namespace {
std::atomic<bool> stop{false};
void OnSignal(int) { stop = true; }
}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): one that gets this far ends the program with its message
int main(int argc, char** argv) {
  korvo::ServerOptions options;
  CLI::App app{
      "Korvo's room server: the room directory (HTTP), the rooms and their voice (UDP), and a folder "
      "of pictures served at /images/ on the directory's port."};
  app.add_option("--bind", options.bindAddress, "Address to listen on; 0.0.0.0 for every one")
      ->capture_default_str();
  app.add_option("--public-address", options.publicAddress,
                 "Address the directory tells clients to connect to (default: the bind address)");
  app.add_option("--directory-port", options.directoryPort, "TCP port of the directory")
      ->capture_default_str();
  app.add_option("--port", options.roomPort, "UDP port of the rooms")->capture_default_str();
  app.add_option("--public-port", options.publicPort,
                 "UDP port the directory tells clients to connect to (default: the room port)");
  app.add_option("--images", options.imagesFolder, "Folder of pictures served at /images/")
      ->capture_default_str();
  bool verbose = false;
  app.add_flag("--verbose", verbose, "Log refused messages too");
  CLI11_PARSE(app, argc, argv);
  if (verbose) spdlog::set_level(spdlog::level::debug);

  std::signal(SIGTERM, OnSignal);
  std::signal(SIGINT, OnSignal);
  korvo::Server server(options);
  if (!server.Start()) return 1;
  server.Run(stop);
  spdlog::info("Stopped");
  return 0;
}
