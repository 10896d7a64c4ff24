// korvo-server: the room directory, the rooms, their voice and the pictures, in one process; or the directory
// and the rooms in processes of their own, on as many machines as needed.
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include <atomic>
#include <csignal>
#include <map>
#include <optional>

#include "server/Registry.h"
#include "server/Server.h"

namespace {
// Written by the signal handler and read by Server::Run, hence atomic.
std::atomic<bool> stop{false};
// Only sets the flag, as little else is allowed in a signal handler; the closing down happens in
// main's own thread once Run sees it.
void OnSignal(int) { stop = true; }
}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): one that gets this far ends the program with its message
int main(int argc, char** argv) {
  // The parser writes straight into these fields, and the defaults it shows are the ones they hold
  // when each option is added.
  korvo::ServerOptions options;
  CLI::App app{
      "Korvo's room server: the room directory (HTTP), the rooms and their voice (UDP), and a folder "
      "of pictures served at /images/ on the directory's port."};
  // The words accepted by --role, in upper or lower case; an unknown one ends in a parse error.
  std::map<std::string, korvo::ServerRole> roles{{"both", korvo::ServerRole::Both},
                                                 {"directory", korvo::ServerRole::Directory},
                                                 {"rooms", korvo::ServerRole::Rooms}};
  // The text "both" here is only what the help shows. The real default is the one in
  // ServerOptions, so the two must be changed together.
  app.add_option("--role", options.role,
                 "both: the directory and rooms in this process; directory: only the directory, listing the "
                 "rooms of the servers that report to it; rooms: only rooms, reporting to --directory")
      ->transform(CLI::CheckedTransformer(roles, CLI::ignore_case))
      ->default_str("both");
  // Not marked as required, since only one role needs it; that is checked after parsing.
  app.add_option("--directory", options.directoryAddress,
                 "With --role rooms: the directory to report to, as http://HOST:PORT");
  std::string secretFile;
  // ExistingFile only makes sure that the path names a file. Its content is read after parsing.
  app.add_option("--secret-file", secretFile,
                 "File whose first line is the secret that the directory and its room servers share "
                 "(16 bytes at least); needed by --role directory and --role rooms")
      ->check(CLI::ExistingFile);
  app.add_option("--bind", options.bindAddress, "Address to listen on; 0.0.0.0 for every one")
      ->capture_default_str();
  // Shows no captured default, because an empty value is resolved later, in Server::Start.
  app.add_option("--public-address", options.publicAddress,
                 "Address the directory tells clients to connect to (default: the bind address)");
  app.add_option("--directory-port", options.directoryPort, "TCP port of the directory")
      ->capture_default_str();
  app.add_option("--port", options.roomPort, "UDP port of the rooms")->capture_default_str();
  // Left at 0, it stands for the port that the rooms really bound, which also covers --port 0.
  app.add_option("--public-port", options.publicPort,
                 "UDP port the directory tells clients to connect to (default: the room port)");
  app.add_option("--images", options.imagesFolder, "Folder of pictures served at /images/")
      ->capture_default_str();
  // Limits all read the same way: a number with its default shown and the values that can work.
  auto limit = [&app](const char* name, auto& value, const char* meaning, const CLI::Validator& check) {
    // `value` is a reference to the field itself, so its type decides how the text is read. The
    // field must live until parsing is done, and the check applies to what the user types, not to
    // the default.
    app.add_option(name, value, meaning)->capture_default_str()->check(check);
  };
  // A reference into `options`, so these limits reach the server with it. The address and port
  // inside are not set here; Server's constructor fills them in.
  korvo::RoomServerOptions& rooms = options.rooms;
  // Both ends of a Range are allowed: 12 and 4095 pass, 11 and 4096 are refused.
  limit("--largest-peer-count", rooms.largestPeerCount,
        "Connections the room port holds at most, handshakes included", CLI::Range(12, 4095));
  // PositiveNumber refuses 0, so this limit cannot be switched off by setting it to zero.
  limit("--unadmitted-timeout", rooms.unadmittedTimeout,
        "Seconds a connection may stay without asking for a room", CLI::PositiveNumber);
  limit("--idle-timeout", rooms.idleTimeout, "Seconds a member of a room may send nothing",
        CLI::PositiveNumber);
  limit("--message-rate", rooms.messageRate, "Messages a second a connection may send", CLI::PositiveNumber);
  limit("--message-burst", rooms.messageBurst, "Messages a connection may save up", CLI::PositiveNumber);
  limit("--byte-rate", rooms.byteRate, "Bytes a second a connection may send", CLI::PositiveNumber);
  limit("--byte-burst", rooms.byteBurst, "Bytes a connection may save up", CLI::PositiveNumber);
  // NonNegativeNumber lets 0 through here, unlike the rates above.
  limit("--largest-strikes", rooms.largestStrikes,
        "Malformed or refused messages before a connection is dropped", CLI::NonNegativeNumber);
  limit("--code-quarantine", rooms.codeQuarantine, "Seconds before a closed room's code is handed out again",
        CLI::NonNegativeNumber);
  limit("--connections-per-address", rooms.connectionsPerAddress, "Connections one address may hold",
        CLI::PositiveNumber);
  limit("--unadmitted-per-address", rooms.unadmittedPerAddress,
        "Connections without a room one address may hold", CLI::PositiveNumber);
  limit("--rooms-per-address-per-minute", rooms.roomsPerAddressPerMinute,
        "Rooms one address may make a minute", CLI::PositiveNumber);
  limit("--log-rate", rooms.logRate, "Log lines a second that clients can cause", CLI::PositiveNumber);
  limit("--log-burst", rooms.logBurst, "Such log lines that may be saved up", CLI::PositiveNumber);
  limit("--goodbye-time", rooms.goodbyeTime,
        "Seconds at most that stopping or ending a connection waits for the client to acknowledge it",
        CLI::NonNegativeNumber);
  limit("--tick", rooms.tick, "Seconds between the rooms' sends", CLI::PositiveNumber);
  // Also a reference into `options`; these limits go to the directory, so they have no effect with
  // --role rooms.
  korvo::HttpLimits& http = options.http;
  limit("--http-head-seconds", http.headSeconds,
        "Seconds a directory client has to send a request's whole head; a slower one is cut off",
        CLI::PositiveNumber);
  // The upper end, 1 << 20, is 1048576 bytes, or 1 MiB.
  limit("--http-header-bytes", http.headerBytes, "Most bytes in a directory request's head",
        CLI::Range(256, 1 << 20));
  limit("--http-headers", http.headers, "Most header lines in a directory request", CLI::Range(1, 10000));
  limit("--http-connections", http.connections,
        "Most directory connections open at once; more wait to be accepted", CLI::Range(1, 100000));
  limit("--http-connections-per-address", http.connectionsPerAddress,
        "Most directory connections open at once from one address; more are closed", CLI::Range(1, 100000));
  bool verbose = false;
  app.add_flag("--verbose", verbose, "Log refused messages too");
  // Fills all the variables above. On a bad argument, and also for --help, this macro returns from
  // main, so nothing below it runs.
  CLI11_PARSE(app, argc, argv);
  // Set before the server exists, so that debug lines from its start are logged too.
  if (verbose) spdlog::set_level(spdlog::level::debug);
  // Read for any role. With "both" a secret is optional, and giving one makes Server::Start
  // reserve a code slot for its own rooms.
  if (!secretFile.empty()) {
    std::optional<std::string> secret = korvo::ReadSecret(secretFile);
    // A file that was named but holds no usable secret stops the program, rather than letting it
    // run on without one. The message names the file only.
    if (!secret) {
      spdlog::error("The secret file {} holds no line of 16 bytes or more", secretFile);
      return 1;
    }
    options.secret = std::move(*secret);
  }
  // Only "both" may run without a secret; the other two roles have to share one with another
  // process.
  if (options.role != korvo::ServerRole::Both && options.secret.empty()) {
    // "both" cannot get here, so two names are enough.
    spdlog::error("--role {} needs --secret-file",
                  options.role == korvo::ServerRole::Rooms ? "rooms" : "directory");
    return 1;
  }
  // Also catches an address that was not given, as an empty string has neither prefix. The
  // comparison is case-sensitive and looks at the prefix alone.
  if (options.role == korvo::ServerRole::Rooms && !options.directoryAddress.starts_with("http://") &&
      !options.directoryAddress.starts_with("https://")) {
    spdlog::error("--role rooms needs --directory http://HOST:PORT");
    return 1;
  }
  while (options.directoryAddress.ends_with('/')) options.directoryAddress.pop_back();

  // Installed before Start, so a signal that comes during startup is remembered and Run leaves its
  // loop at the first test.
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGINT, OnSignal);
  korvo::Server server(options);
  // Start has already logged the reason, so only the exit code is left to give.
  if (!server.Start()) return 1;
  // Stays here, on the main thread, until a signal sets the flag; when it returns, the rooms have
  // been shut down.
  server.Run(stop);
  spdlog::info("Stopped");
  return 0;
}
