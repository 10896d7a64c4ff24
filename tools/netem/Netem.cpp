// korvo-netem: a UDP relay that loses, delays and reorders datagrams, for trying the game and the room
// server over a poor link on one machine.
//
//   korvo-netem --listen 6104 --to 127.0.0.1:5104 --loss 10 --delay 150 --jitter 20 --reorder 5
//
// then point the game's room address at 127.0.0.1:6104.
#include <CLI/CLI.hpp>
#include <atomic>
#include <csignal>
#include <cstdio>

#include "support/LossyLink.h"

namespace {
std::atomic<bool> stop{false};
}

// NOLINTNEXTLINE(bugprone-exception-escape): one that gets this far ends the program with its message
int main(int argc, char** argv) {
  korvo::LinkFaults faults;
  uint16_t listenPort = 6104;
  std::string target = "127.0.0.1:5104";
  CLI::App app{"A UDP relay that loses, delays and reorders datagrams."};
  app.add_option("--listen", listenPort, "Loopback UDP port that clients use")->capture_default_str();
  app.add_option("--to", target, "host:port of the real server")->capture_default_str();
  app.add_option("--loss", faults.loss, "Percent of datagrams lost, each way")->capture_default_str();
  app.add_option("--delay", faults.delay, "Milliseconds each datagram is held")->capture_default_str();
  app.add_option("--jitter", faults.jitter, "Up to this many milliseconds more, at random")
      ->capture_default_str();
  app.add_option("--reorder", faults.reorder, "Percent held a further delay, so they arrive late")
      ->capture_default_str();
  app.add_option("--seed", faults.seed, "Seed of the chances");
  CLI11_PARSE(app, argc, argv);
  size_t colon = target.rfind(':');
  if (colon == std::string::npos) {
    std::fprintf(stderr, "--to needs host:port\n");
    return 1;
  }
  std::signal(SIGTERM, [](int) { stop = true; });
  std::signal(SIGINT, [](int) { stop = true; });
  korvo::LossyLink link(faults, target.substr(0, colon),
                        static_cast<uint16_t>(std::stoi(target.substr(colon + 1))), listenPort);
  std::printf("Relaying 127.0.0.1:%u to %s\n", link.Port(), target.c_str());
  link.Run(stop);
  return 0;
}
