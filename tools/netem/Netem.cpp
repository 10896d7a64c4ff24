// korvo-netem: a UDP relay that makes a link worse, for trying the game and the server over a poor
// connection on one machine. Clients talk to --listen; each gets its own socket towards --to. Every
// datagram, either way, may be lost, is held for the delay with some jitter, and a share is held longer so
// that it arrives out of order.
//
//   korvo-netem --listen 6104 --to 127.0.0.1:5104 --loss 10 --delay 150 --jitter 20 --reorder 5
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <map>
#include <queue>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
std::atomic<bool> stop{false};

struct Held {
  Clock::time_point due;
  int socket;
  sockaddr_in to;
  std::vector<uint8_t> bytes;
  bool operator>(const Held& other) const { return due > other.due; }
};

sockaddr_in Address(const std::string& host, uint16_t port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  inet_pton(AF_INET, host.c_str(), &a.sin_addr);
  return a;
}

int Socket(const sockaddr_in* bindTo) {
  int s = socket(AF_INET, SOCK_DGRAM, 0);
  if (bindTo && bind(s, reinterpret_cast<const sockaddr*>(bindTo), sizeof *bindTo) != 0) {
    perror("bind");
    std::exit(1);
  }
  fcntl(s, F_SETFL, O_NONBLOCK);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  uint16_t listenPort = 6104;
  std::string target = "127.0.0.1:5104";
  double loss = 0, reorder = 0;
  int delay = 0, jitter = 0;
  unsigned seed = std::random_device{}();
  CLI::App app{"A UDP relay that loses, delays and reorders datagrams."};
  app.add_option("--listen", listenPort, "Loopback UDP port that clients use")->capture_default_str();
  app.add_option("--to", target, "host:port of the real server")->capture_default_str();
  app.add_option("--loss", loss, "Percent of datagrams lost, each way")->capture_default_str();
  app.add_option("--delay", delay, "Milliseconds each datagram is held")->capture_default_str();
  app.add_option("--jitter", jitter, "Up to this many milliseconds more, at random")->capture_default_str();
  app.add_option("--reorder", reorder, "Percent held a further delay, so they arrive late")->capture_default_str();
  app.add_option("--seed", seed, "Seed of the chances");
  CLI11_PARSE(app, argc, argv);
  size_t colon = target.rfind(':');
  if (colon == std::string::npos) {
    std::fprintf(stderr, "--to needs host:port\n");
    return 1;
  }
  sockaddr_in server = Address(target.substr(0, colon), static_cast<uint16_t>(std::stoi(target.substr(colon + 1))));
  sockaddr_in front = Address("127.0.0.1", listenPort);
  int listener = Socket(&front);
  std::signal(SIGTERM, [](int) { stop = true; });
  std::signal(SIGINT, [](int) { stop = true; });

  std::mt19937 random(seed);
  std::uniform_real_distribution<double> percent(0, 100);
  std::priority_queue<Held, std::vector<Held>, std::greater<>> held;
  std::map<uint64_t, int> upstreamOf;       // client address -> socket towards the server
  std::map<int, sockaddr_in> clientOf;      // that socket -> the client
  auto key = [](const sockaddr_in& a) { return uint64_t{a.sin_addr.s_addr} << 16 | a.sin_port; };
  auto hold = [&](int socket, const sockaddr_in& to, std::vector<uint8_t> bytes) {
    if (percent(random) < loss) return;
    int ms = delay + (jitter > 0 ? static_cast<int>(random() % (jitter + 1)) : 0);
    if (percent(random) < reorder) ms += std::max(delay, 30);
    held.push({Clock::now() + std::chrono::milliseconds(ms), socket, to, std::move(bytes)});
  };

  std::vector<uint8_t> buffer(65536);
  while (!stop) {
    std::vector<pollfd> fds{{listener, POLLIN, 0}};
    for (auto& [socket, client] : clientOf) fds.push_back({socket, POLLIN, 0});
    int wait = 5;
    if (!held.empty())
      wait = static_cast<int>(std::clamp<long>(
          std::chrono::duration_cast<std::chrono::milliseconds>(held.top().due - Clock::now()).count(), 0, 5));
    poll(fds.data(), fds.size(), wait);
    for (const pollfd& fd : fds) {
      if (!(fd.revents & POLLIN)) continue;
      sockaddr_in from{};
      socklen_t length = sizeof from;
      ssize_t got;
      while ((got = recvfrom(fd.fd, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &length)) >= 0) {
        std::vector<uint8_t> bytes(buffer.begin(), buffer.begin() + got);
        if (fd.fd == listener) {
          int& upstream = upstreamOf[key(from)];
          if (upstream == 0) {
            upstream = Socket(nullptr);
            clientOf[upstream] = from;
          }
          hold(upstream, server, std::move(bytes));
        } else {
          hold(listener, clientOf[fd.fd], std::move(bytes));
        }
        length = sizeof from;
      }
    }
    while (!held.empty() && held.top().due <= Clock::now()) {
      const Held& h = held.top();
      sendto(h.socket, h.bytes.data(), h.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&h.to), sizeof h.to);
      held.pop();
    }
  }
  for (auto& [socket, client] : clientOf) close(socket);
  close(listener);
  return 0;
}
