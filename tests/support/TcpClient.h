// A bare TCP connection to the directory from a chosen loopback address, for tests that speak HTTP byte by
// byte, well or badly; and a plain GET on top of it that says how long the answer took.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvo {

class TcpClient {
 public:
  /// Connects from `from` (anywhere in 127.0.0.0/8) to `port` on 127.0.0.1, waiting at most `seconds`.
  TcpClient(const std::string& from, uint16_t port, double seconds = 2);
  TcpClient(const TcpClient&) = delete;
  ~TcpClient();

  bool Open() const { return socket >= 0; }
  /// Sends all of it, waiting at most `seconds` for room; false, and closed, when the server would not take
  /// it.
  bool Send(std::string_view bytes, double seconds = 1);
  /// Whether the server has closed the connection; reads and forgets whatever it sent before that.
  bool ClosedByServer();
  /// What the server sends until it closes the connection, waiting at most `seconds` in all.
  std::string ReadToClose(double seconds);

 private:
  void Shut();
  int socket = -1;
};

struct HttpAnswer {
  int status = 0;  ///< 0 when no whole answer came in time
  std::string body;
  double seconds = 0;  ///< from the start of the connection to the end of the answer
};

/// One GET on a connection of its own, which the answer closes.
HttpAnswer HttpGet(uint16_t port, const std::string& path, double seconds = 3,
                   const std::string& from = "127.0.0.1");

}  // namespace korvo
