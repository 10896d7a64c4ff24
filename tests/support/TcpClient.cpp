/*
 * Keeps one non-blocking socket and does its waiting in poll, so that no call outlasts the time it
 * is given by much. Shut sets the socket to -1, and from then on Open is false and the reading and
 * sending loops do nothing. HttpGet relies on this: it sends, reads until the server closes, and
 * takes a connection that is still open as an answer cut short.
 */
#include "support/TcpClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>

namespace korvo {
namespace {
using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Also true on an error or a hang-up, which the caller's next call on the socket then reports. A
// negative time would make poll wait without limit, so the loops below test what is left first.
bool Wait(int socket, short what, double seconds) {
  pollfd entry{socket, what, 0};
  return poll(&entry, 1, static_cast<int>(seconds * 1000)) > 0;
}
}  // namespace

TcpClient::TcpClient(const std::string& from, uint16_t port, double seconds) {
  socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  sockaddr_in local{}, server{};
  local.sin_family = server.sin_family = AF_INET;
  inet_pton(AF_INET, from.c_str(), &local.sin_addr);
  inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
  server.sin_port = htons(port);
  if (socket < 0 || bind(socket, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
      (connect(socket, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0 && errno != EINPROGRESS)) {
    Shut();
    return;
  }
  // A non-blocking connect makes the socket writable whether it worked or failed; SO_ERROR tells
  // which.
  int error = 0;
  socklen_t size = sizeof error;
  if (!Wait(socket, POLLOUT, seconds) || getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) != 0 ||
      error)
    Shut();
}

TcpClient::~TcpClient() { Shut(); }

void TcpClient::Shut() {
  if (socket >= 0) close(socket);
  socket = -1;
}

bool TcpClient::Send(std::string_view bytes, double seconds) {
  Clock::time_point start = Clock::now();
  while (Open() && !bytes.empty()) {
    // Without MSG_NOSIGNAL, writing to a connection the server has closed would raise SIGPIPE and
    // end the whole test program.
    ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent > 0) {
      bytes.remove_prefix(static_cast<size_t>(sent));
    } else {
      bool failed = sent < 0 && errno != EAGAIN && errno != EINTR;
      double left = seconds - Since(start);
      if (failed || left <= 0 || !Wait(socket, POLLOUT, left)) Shut();
    }
  }
  return Open();
}

bool TcpClient::ClosedByServer() {
  char buffer[4096];
  while (Open()) {
    ssize_t got = recv(socket, buffer, sizeof buffer, MSG_DONTWAIT);
    if (got > 0) continue;
    // Nothing more to read and no end seen: the connection still stands. This check never waits.
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) return false;
    Shut();
  }
  return true;
}

std::string TcpClient::ReadToClose(double seconds) {
  std::string text;
  char buffer[16384];
  Clock::time_point start = Clock::now();
  while (Open()) {
    ssize_t got = recv(socket, buffer, sizeof buffer, MSG_DONTWAIT);
    if (got > 0) {
      text.append(buffer, static_cast<size_t>(got));
    } else if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
      Shut();
    } else if (double left = seconds - Since(start); left <= 0 || !Wait(socket, POLLIN, left)) {
      // Out of time, the socket is left open, which tells HttpGet that the answer did not end.
      break;
    }
  }
  return text;
}

HttpAnswer HttpGet(uint16_t port, const std::string& path, double seconds, const std::string& from) {
  Clock::time_point start = Clock::now();
  HttpAnswer answer;
  TcpClient client(from, port, seconds);
  std::string text;
  if (client.Send("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n", seconds))
    text = client.ReadToClose(seconds - Since(start));
  answer.seconds = Since(start);
  size_t headEnd = text.find("\r\n\r\n");
  // Whole only when the server closed after it: the connection is asked to close with the answer.
  if (client.Open() || headEnd == std::string::npos || !text.starts_with("HTTP/1.")) return answer;
  // The number after the first space: "HTTP/1.1 200 OK" gives 200, as atoi stops at the next
  // space.
  answer.status = std::atoi(text.c_str() + text.find(' ') + 1);
  answer.body = text.substr(headEnd + 4);
  return answer;
}

}  // namespace korvo
