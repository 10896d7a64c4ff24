// Other players: further games, each a process of its own on a fresh profile, playing scripts of their
// own beside this one.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <vector>

#include "platform/core/Text.h"
#include "play/runner/Player.h"

namespace korvo {
namespace {

constexpr double kPeerPatience = 240;  ///< s on the machine's clock

struct Peer {
  pid_t pid;
  std::string script;
};

/// Ends every peer still running when this game ends, however it ends.
struct Peers {
  std::vector<Peer> running;
  ~Peers() {
    for (const Peer& peer : running) kill(peer.pid, SIGTERM);
  }
};
Peers peers;
int started = 0;

double MachineNow() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

PlayCommand realtime(
    "realtime", [](Player& player, const std::string& arguments) { player.SetPaced(arguments != "off"); },
    PlayCommand::Needs::Nothing);

PlayCommand peer(
    "peer",
    [](Player&, const std::string& arguments) {
      std::vector<std::string> words = Text::Split(arguments, ' ');
      if (words.empty()) throw PlayFailure("name the peer's script");
      // The first peer that this process starts gets seed 101, the second 102; the words of the
      // script line follow.
      std::vector<std::string> argv = {"korvo-play", "--seed", std::to_string(100 + ++started)};
      argv.insert(argv.end(), words.begin(), words.end());
      pid_t pid = fork();
      if (pid < 0) throw PlayFailure("cannot start a peer");
      if (pid == 0) {
        std::vector<char*> raw;
        raw.reserve(argv.size());
        for (std::string& word : argv) raw.push_back(word.data());
        raw.push_back(nullptr);
        execv("/proc/self/exe", raw.data());
        // Reached only when execv fails. _exit skips the destructors of static objects, and so the
        // child's inherited copy of `peers`, which would otherwise end the peers already running.
        // The code 127 makes `wait-peers` report a failure.
        _exit(127);
      }
      peers.running.push_back({pid, words.back()});
    },
    PlayCommand::Needs::Nothing);

PlayCommand awaitPeers(
    "wait-peers",
    [](Player& player, const std::string&) {
      double end = MachineNow() + kPeerPatience;
      while (!peers.running.empty()) {
        for (auto it = peers.running.begin(); it != peers.running.end();) {
          int status = 0;
          // With WNOHANG this gives 0 for a peer still running, so the loop passes on to the next
          // one and the game keeps running frames meanwhile.
          if (waitpid(it->pid, &status, WNOHANG) != it->pid) {
            ++it;
            continue;
          }
          std::string script = it->script;
          // The entry goes before the failure is thrown: waitpid has already released the pid, and
          // ~Peers must not signal a number that the system may since have given to another
          // process.
          it = peers.running.erase(it);
          if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            throw PlayFailure("the peer " + script + " failed");
        }
        if (MachineNow() > end) throw PlayFailure("the peers did not end in time");
        player.Frame();
      }
    },
    PlayCommand::Needs::Nothing);

}  // namespace
}  // namespace korvo
