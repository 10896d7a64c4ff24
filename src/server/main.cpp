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
  korvo::HttpLimits& http = options.http;
  app.add_option("--http-head-seconds", http.headSeconds,
                 "Seconds a directory client has to send a request's whole head; a slower one is cut off")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--http-header-bytes", http.headerBytes, "Most bytes in a directory request's head")
      ->capture_default_str()
      ->check(CLI::Range(256, 1 << 20));
  app.add_option("--http-headers", http.headers, "Most header lines in a directory request")
      ->capture_default_str()
      ->check(CLI::Range(1, 10000));
  app.add_option("--http-connections", http.connections,
                 "Most directory connections open at once; more wait to be accepted")
      ->capture_default_str()
      ->check(CLI::Range(1, 100000));
  app.add_option("--http-connections-per-address", http.connectionsPerAddress,
                 "Most directory connections open at once from one address; more are closed")
      ->capture_default_str()
      ->check(CLI::Range(1, 100000));
  korvo::RoomServerOptions& rooms = options.rooms;
  app.add_option("--largest-peer-count", rooms.largestPeerCount,
                 "Connections the room port holds at most, handshakes included")
      ->capture_default_str()
      ->check(CLI::Range(12, 4095));
  app.add_option("--unadmitted-timeout", rooms.unadmittedTimeout,
                 "Seconds a connection may stay without asking for a room")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--idle-timeout", rooms.idleTimeout, "Seconds a member of a room may send nothing")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--message-rate", rooms.messageRate, "Messages a second a connection may send")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--message-burst", rooms.messageBurst, "Messages a connection may save up")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--byte-rate", rooms.byteRate, "Bytes a second a connection may send")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--byte-burst", rooms.byteBurst, "Bytes a connection may save up")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--largest-strikes", rooms.largestStrikes,
                 "Malformed or refused messages before a connection is dropped")
      ->capture_default_str()
      ->check(CLI::NonNegativeNumber);
  app.add_option("--code-quarantine", rooms.codeQuarantine,
                 "Seconds before a closed room's code is handed out again")
      ->capture_default_str()
      ->check(CLI::NonNegativeNumber);
  app.add_option("--connections-per-address", rooms.connectionsPerAddress, "Connections one address may hold")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--unadmitted-per-address", rooms.unadmittedPerAddress,
                 "Connections without a room one address may hold")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--rooms-per-address-per-minute", rooms.roomsPerAddressPerMinute,
                 "Rooms one address may make a minute")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--log-rate", rooms.logRate, "Log lines a second that clients can cause")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--log-burst", rooms.logBurst, "Such log lines that may be saved up")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option(
         "--goodbye-time", rooms.goodbyeTime,
         "Seconds at most that stopping or ending a connection waits for the client to acknowledge it")
      ->capture_default_str()
      ->check(CLI::NonNegativeNumber);
  app.add_option("--tick", rooms.tick, "Seconds between the rooms' sends")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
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
