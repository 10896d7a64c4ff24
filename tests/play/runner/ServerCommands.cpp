#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/core/Text.h"
#include "platform/storage/Config.h"
#include "play/runner/Player.h"
#include "support/LossyLink.h"
#include "support/PictureServer.h"
#include "support/TempFolder.h"

namespace korvo {
namespace {

PlayCommand serve(
    "serve",
    [](Player&, const std::string&) {
      static std::optional<PictureServer> server;
      server.emplace();
    },
    PlayCommand::Needs::Nothing);

/// A directory's list of rooms made some hours before the wall clock; the comments give the hour each row
/// must show. Among them are rooms that cannot be (a code longer than any room server takes, fewer than no
/// players, a creation before the calendar, an hour beyond any), and the last two entries are malformed.
std::string CannedRooms() {
  auto createdat = [](double hoursAgo) {
    return std::to_string(DateTime::UtcNow().AddSeconds(-hoursAgo * 3600).ticks);
  };
  return "[[\"K7QX9\",\"127.0.0.1\",1,3,8,0," + createdat(0.5) + ",8,false]," +  // 08:00 + 6 h
         "[\"" + std::string(70'000, 'L') + "\",\"127.0.0.1\",1,3,8,0," + createdat(0) + ",8,false]," +
         "[\"TR0PA\",\"127.0.0.1\",1,12,12,5," + createdat(0) + ",21,true]," +  // 21:00, locked
         "[\"NEGAT\",\"127.0.0.1\",1,-2147483648,2147483647,0," + createdat(0) + ",8,false]," +
         "[\"EPOCH\",\"127.0.0.1\",1,1,4,0,-9223372036854775808,8,false]," +
         "[\"HOUR9\",\"127.0.0.1\",1,1,4,0," + createdat(0) + ",2147483647,false]," +
         "[\"SOJA4\",\"127.0.0.1\",1,1,4,4," + createdat(1) + ",0,false]," +  // 12:00
         "[\"<b>B\",\"127.0.0.1\",1,2,6,2," + createdat(3) + ",6,false]," +   // tags stay text
         "[\"BAD\",\"127.0.0.1\",1,2,6,9," + createdat(0) + ",6,false]," + "[\"SHORT\",1]]";
}

/// What `rooms KIND` has the list request answer: the rooms above by default, else no room or a body that
/// is no list at all.
const std::pair<std::string_view, std::string (*)()> kLists[] = {
    {"", CannedRooms},
    {"none", [] { return std::string("[]"); }},
    {"html", [] { return std::string("<html><body><h1>502 Bad Gateway</h1></body></html>"); }},
    {"blank", [] { return std::string(); }},
    {"object", [] { return std::string(R"({"rooms": []})"); }},
    {"huge", [] { return "[" + std::string(17 << 20, ' ') + "]"; }},  // beyond what the game takes
};
std::atomic<size_t> listAnswered = 0;

PlayCommand rooms(
    "rooms",
    [](Player&, const std::string& kind) {
      auto found = std::ranges::find(kLists, kind, [](const auto& list) { return list.first; });
      if (found == std::end(kLists)) throw PlayFailure("expected nothing, none, html, blank, object or huge");
      listAnswered = found - std::begin(kLists);
      static std::optional<PictureServer> directory;
      if (directory) return;
      directory.emplace([](httplib::Server& http) {
        http.Get("/room/list/99", [](const httplib::Request&, httplib::Response& reply) {
          reply.set_content(kLists[listAnswered].second(), "application/json");
        });
      });
      Config::Override("apiaddress", directory->Address());
    },
    PlayCommand::Needs::Nothing);

/// A loopback port that nothing held a moment ago.
uint16_t FreePort(int type) {
  int probe = socket(AF_INET, type, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  bool found = bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
               getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
  close(probe);
  if (!found) throw PlayFailure("no free port on loopback");
  return ntohs(address.sin_port);
}

/// The room server next to this program, on loopback, stopped when the script ends. With faults, its
/// rooms are reached through a relay that loses, delays and reorders datagrams. With `roomServers`, the
/// directory runs alone and that many room servers, each a process of its own, report to it.
class RoomServerProcess {
 public:
  RoomServerProcess(std::optional<LinkFaults> faults, int roomServers) {
    directoryPort = FreePort(SOCK_STREAM);
    uint16_t roomPort = FreePort(SOCK_DGRAM);
    if (faults) {
      link.emplace(*faults, "127.0.0.1", roomPort);
      link->RunInBackground();
    }
    std::vector<std::string> words = {"--bind",           "127.0.0.1",
                                      "--directory-port", std::to_string(directoryPort),
                                      "--port",           std::to_string(roomPort),
                                      "--images",         images.Path()};
    if (link) words.insert(words.end(), {"--public-port", std::to_string(link->Port())});
    std::string secret = images.Path() + "/.secret";
    if (roomServers > 0) {
      std::ofstream(secret) << "the secret of this script's directory and room servers\n";
      words.insert(words.end(), {"--role", "directory", "--secret-file", secret});
    }
    Spawn(words);
    for (int i = 0; i < roomServers; ++i)
      Spawn({"--bind", "127.0.0.1", "--port", std::to_string(FreePort(SOCK_DGRAM)), "--role", "rooms",
             "--secret-file", secret, "--directory", Address()});

    // Ready once a room could be made: with room servers apart, once one has reported.
    httplib::Client client("127.0.0.1", directoryPort);
    for (int tries = 0; tries < 100; ++tries) {
      if (auto reply = client.Get("/room/create/99"); reply && reply->status == 200 && reply->body != "null")
        return;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    Stop();
    throw PlayFailure("the room server did not answer");
  }

  ~RoomServerProcess() { Stop(); }

  void Stop() {
    for (pid_t pid : pids) kill(pid, SIGTERM);
    for (pid_t pid : pids) waitpid(pid, nullptr, 0);
    pids.clear();
    link.reset();
  }

  std::string Address() const { return "http://127.0.0.1:" + std::to_string(directoryPort); }

 private:
  void Spawn(std::vector<std::string> words) {
    std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "korvo-server");
    words.insert(words.begin(), program);
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
      Stop();
      throw PlayFailure("cannot start " + program);
    }
    pids.push_back(pid);
  }

  TempFolder images;
  std::optional<LossyLink> link;
  std::vector<pid_t> pids;
  uint16_t directoryPort = 0;
};

/// `lossy LOSS DELAY REORDER`: percent of datagrams lost each way, ms each is held (with up to a tenth
/// more of jitter), and percent held longer still.
std::optional<LinkFaults> FaultsIn(const std::vector<std::string>& words) {
  if (words.empty() || words[0] != "lossy") return std::nullopt;
  if (words.size() != 4) throw PlayFailure("server lossy LOSS DELAY REORDER");
  LinkFaults faults{.loss = NumberIn(words[1]),
                    .delay = static_cast<int>(NumberIn(words[2])),
                    .reorder = NumberIn(words[3])};
  faults.jitter = faults.delay / 10;
  return faults;
}

/// `apart N`: the number of room servers that run apart from the directory, or 0 for the one process.
int RoomServersIn(const std::vector<std::string>& words) {
  if (words.empty() || words[0] != "apart") return 0;
  if (words.size() != 2 || NumberIn(words[1]) < 1) throw PlayFailure("server apart N");
  return static_cast<int>(NumberIn(words[1]));
}

/// `server` brings a room server up, or, in a peer of a script that did, uses that one; `server stop` ends
/// it, which every game in its rooms notices. `server lossy ...` puts a poor link in front of its rooms, and
/// `server apart N` runs the directory and N room servers as processes of their own.
PlayCommand server(
    "server",
    [](Player&, const std::string& arguments) {
      static std::unique_ptr<RoomServerProcess> process;
      constexpr const char* kShared = "KORVO_PLAY_SERVER";  // inherited by peers
      if (arguments == "stop") {
        if (!process) throw PlayFailure("this script started no server");
        process.reset();
        return;
      }
      std::vector<std::string> words =
          arguments.empty() ? std::vector<std::string>{} : Text::Split(arguments, ' ');
      std::optional<LinkFaults> faults = FaultsIn(words);
      int roomServers = RoomServersIn(words);
      if (!words.empty() && !faults && !roomServers)
        throw PlayFailure("server [stop | lossy LOSS DELAY REORDER | apart N]");
      std::string address;
      if (const char* shared = std::getenv(kShared); shared && *shared && !process) {
        address = shared;
      } else {
        process.reset();
        process = std::make_unique<RoomServerProcess>(faults, roomServers);
        address = process->Address();
        setenv(kShared, address.c_str(), 1);
      }
      Config::Override("apiaddress", address);
      Config::Override("imageBaseAddress", address + "/images/");
    },
    PlayCommand::Needs::Nothing);

}  // namespace
}  // namespace korvo
