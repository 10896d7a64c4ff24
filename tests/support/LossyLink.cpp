#include "support/LossyLink.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <queue>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

namespace korvo {
namespace {

using Clock = std::chrono::steady_clock;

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
    close(s);
    throw std::runtime_error("cannot bind the relay's port");
  }
  fcntl(s, F_SETFL, O_NONBLOCK);
  return s;
}

}  // namespace

LossyLink::LossyLink(LinkFaults faults, const std::string& host, uint16_t serverPort, uint16_t listenPort)
    : faults(std::move(faults)), host(host), serverPort(serverPort) {
  sockaddr_in front = Address("127.0.0.1", listenPort);
  listener = Socket(&front);
  socklen_t length = sizeof front;
  getsockname(listener, reinterpret_cast<sockaddr*>(&front), &length);
  port = ntohs(front.sin_port);
}

LossyLink::~LossyLink() {
  stopping = true;
  if (thread.joinable()) thread.join();
  close(listener);
}

void LossyLink::RunInBackground() {
  thread = std::thread([this] { Run(stopping); });
}

void LossyLink::Run(const std::atomic<bool>& stop) {
  sockaddr_in server = Address(host, serverPort);
  std::mt19937 random(faults.seed);
  std::uniform_real_distribution<double> percent(0, 100);
  std::priority_queue<Held, std::vector<Held>, std::greater<>> held;
  std::map<uint64_t, int> upstreamOf;   // client address -> its socket towards the server
  std::map<int, sockaddr_in> clientOf;  // that socket -> the client
  auto key = [](const sockaddr_in& a) { return uint64_t{a.sin_addr.s_addr} << 16 | a.sin_port; };
  auto hold = [&](int socket, const sockaddr_in& to, std::vector<uint8_t> bytes) {
    if (percent(random) < faults.loss) return;
    int ms = faults.delay + (faults.jitter > 0 ? static_cast<int>(random() % (faults.jitter + 1)) : 0);
    if (percent(random) < faults.reorder) ms += std::max(faults.delay, 30);
    held.push({Clock::now() + std::chrono::milliseconds(ms), socket, to, std::move(bytes)});
  };

  std::vector<uint8_t> buffer(65536);
  while (!stop) {
    std::vector<pollfd> fds{{listener, POLLIN, 0}};
    for (auto& [socket, client] : clientOf) fds.push_back({socket, POLLIN, 0});
    int wait = 2;
    if (!held.empty())
      wait = static_cast<int>(std::clamp<long>(
          std::chrono::duration_cast<std::chrono::milliseconds>(held.top().due - Clock::now()).count(), 0,
          2));
    poll(fds.data(), fds.size(), wait);
    for (const pollfd& fd : fds) {
      if (!(fd.revents & POLLIN)) continue;
      sockaddr_in from{};
      socklen_t length = sizeof from;
      for (ssize_t got; (got = recvfrom(fd.fd, buffer.data(), buffer.size(), 0,
                                        reinterpret_cast<sockaddr*>(&from), &length)) >= 0;
           length = sizeof from) {
        std::vector<uint8_t> bytes(buffer.begin(), buffer.begin() + got);
        if (fd.fd == listener) {
          if (faults.losesUpstream && faults.losesUpstream(bytes)) continue;
          int& upstream = upstreamOf[key(from)];
          if (upstream == 0) {
            upstream = Socket(nullptr);
            clientOf[upstream] = from;
          }
          hold(upstream, server, std::move(bytes));
        } else {
          hold(listener, clientOf[fd.fd], std::move(bytes));
        }
      }
    }
    while (!held.empty() && held.top().due <= Clock::now()) {
      const Held& h = held.top();
      sendto(h.socket, h.bytes.data(), h.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&h.to),
             sizeof h.to);
      held.pop();
    }
  }
  for (auto& [socket, client] : clientOf) close(socket);
}

}  // namespace korvo
