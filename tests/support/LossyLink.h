// A UDP relay on loopback that makes a link worse: each datagram, either way, may be lost, is held for a
// delay with some jitter, and a share is held longer still so that it arrives out of order. Clients talk
// to Port(); each gets its own socket towards the real server.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <thread>

namespace korvo {

struct LinkFaults {
  double loss = 0;     ///< percent of datagrams lost, each way
  int delay = 0;       ///< ms
  int jitter = 0;      ///< up to this many ms more
  double reorder = 0;  ///< percent held a further delay
  unsigned seed = 1;
  /// Whether a datagram towards the server is lost besides the share above; called on the relay's thread.
  std::function<bool(std::span<const uint8_t>)> losesUpstream;
};

class LossyLink {
 public:
  /// Listens on `listenPort` (0 picks one) and relays to the server at host:port.
  LossyLink(LinkFaults faults, const std::string& host, uint16_t port, uint16_t listenPort = 0);
  ~LossyLink();
  uint16_t Port() const { return port; }
  /// Relays on this thread until `stop` is set.
  void Run(const std::atomic<bool>& stop);
  /// Relays on a thread of its own until destroyed.
  void RunInBackground();

 private:
  LinkFaults faults;
  std::string host;
  uint16_t serverPort, port = 0;
  int listener = -1;
  std::atomic<bool> stopping{false};
  std::thread thread;
};

}  // namespace korvo
