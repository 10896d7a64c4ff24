#include "server/Directory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "server/Server.h"
#include "support/TcpClient.h"
#include "support/TempFolder.h"

namespace korvo {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

class DirectoryLimitsTest : public testing::Test {
 protected:
  void Start(HttpLimits limits = {}) {
    server = std::make_unique<Server>(
        ServerOptions{.directoryPort = 0, .roomPort = 0, .imagesFolder = images.Path(), .http = limits});
    ASSERT_TRUE(server->Start());
    server->RunInBackground();
    port = server->DirectoryPort();
  }
  ~DirectoryLimitsTest() override {
    if (server) server->Stop();
  }

  /// Sends a request as it stands and gives back the answer's status, 0 when none came.
  int StatusOf(const std::string& request, const std::string& from = "127.0.0.1") {
    TcpClient client(from, port);
    client.Send(request);
    std::string answer = client.ReadToClose(2);
    return answer.starts_with("HTTP/1.") ? std::atoi(answer.c_str() + answer.find(' ') + 1) : 0;
  }

  TempFolder images;
  std::unique_ptr<Server> server;
  uint16_t port = 0;
};

std::string Headers(int count, size_t valueBytes = 8) {
  std::string lines;
  for (int i = 0; i < count; ++i)
    lines += "X-Header-" + std::to_string(i) + ": " + std::string(valueBytes, 'v') + "\r\n";
  return lines;
}

TEST_F(DirectoryLimitsTest, CutsOffAHeadThatIsNotInByTheDeadlineHoweverBusyItsSender) {
  Start({.headSeconds = 0.5});
  TcpClient slow("127.0.0.1", port), idle("127.0.0.1", port);
  ASSERT_TRUE(slow.Send("GET /room/list/99 HTTP/1.1\r\nHost: a\r\n"));
  Clock::time_point start = Clock::now();
  while (!slow.ClosedByServer() && Since(start) < 3) {
    slow.Send("X-Slow: 1\r\n");  // a line every 0.1 s: never silent, never done
    std::this_thread::sleep_for(100ms);
  }
  EXPECT_GT(Since(start), 0.4);
  EXPECT_LT(Since(start), 0.9);
  EXPECT_TRUE(idle.ClosedByServer());
  EXPECT_EQ(HttpGet(port, "/room/list/99").body, "[]");
}

TEST_F(DirectoryLimitsTest, GivesAKeptConnectionTheSameTimeForItsNextHead) {
  Start({.headSeconds = 0.5});
  TcpClient kept("127.0.0.1", port);
  ASSERT_TRUE(kept.Send("GET /room/list/99 HTTP/1.1\r\nHost: a\r\n\r\n"));
  std::string answer = kept.ReadToClose(0.2);
  EXPECT_TRUE(answer.starts_with("HTTP/1.1 200") && answer.ends_with("\r\n\r\n[]")) << answer;
  Clock::time_point answered = Clock::now();
  while (!kept.ClosedByServer() && Since(answered) < 3) std::this_thread::sleep_for(20ms);
  EXPECT_GT(Since(answered), 0.2);
  EXPECT_LT(Since(answered), 0.9);
}

TEST_F(DirectoryLimitsTest, RefusesHeadsOverTheirCaps) {
  Start();  // 50 header lines, 8192 bytes
  const std::string line = "GET /room/list/99 HTTP/1.1\r\nHost: a\r\nConnection: close\r\n";
  struct Case {
    const char* what;
    std::string headers;
    int status;
  };
  for (const Case& c : std::vector<Case>{{"48 more lines, 50 in all", Headers(48), 200},
                                         {"49 more lines", Headers(49), 431},
                                         {"7,900 bytes", Headers(1, 7840), 200},
                                         {"8,300 bytes", Headers(1, 8240), 431},
                                         {"one line of 100 kB", Headers(1, 100000), 431},
                                         {"5,000 short lines", Headers(5000), 431}})
    EXPECT_EQ(StatusOf(line + c.headers + "\r\n"), c.status) << c.what;
}

TEST_F(DirectoryLimitsTest, AnswersARequestWithABodyBeforeReadingIt) {
  Start();
  struct Case {
    const char* head;
    int status;
  };
  // None sends its body: each is answered on its head alone.
  for (const Case& c : std::vector<Case>{
           {"POST /room/list/99 HTTP/1.1\r\nHost: a\r\nContent-Length: 629145600\r\n\r\n", 405},
           {"PUT /images/x.png HTTP/1.1\r\nHost: a\r\nContent-Length: 10\r\n\r\n", 405},
           {"GET /room/list/99 HTTP/1.1\r\nHost: a\r\nContent-Length: 629145600\r\n\r\n", 413},
           {"GET /room/list/99 HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n", 413},
           {"HEAD /room/list/99 HTTP/1.1\r\nHost: a\r\nContent-Length: 5\r\n\r\n", 413},
           {"GET /room/list/99 HTTP/1.1\r\nHost: a\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", 200},
           {"HEAD /room/list/99 HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n", 200}}) {
    Clock::time_point start = Clock::now();
    EXPECT_EQ(StatusOf(c.head), c.status) << c.head;
    EXPECT_LT(Since(start), 1) << c.head;  // closed with the answer, not after a wait
  }
}

TEST_F(DirectoryLimitsTest, CapsConnectionsFromOneAddress) {
  Start({.connectionsPerAddress = 4});
  std::vector<std::unique_ptr<TcpClient>> held;
  held.reserve(4);
  for (int i = 0; i < 4; ++i) held.push_back(std::make_unique<TcpClient>("127.0.0.7", port));
  std::this_thread::sleep_for(100ms);
  for (auto& client : held) EXPECT_FALSE(client->ClosedByServer());
  EXPECT_EQ(HttpGet(port, "/room/list/99", 1, "127.0.0.7").status, 0);
  EXPECT_EQ(HttpGet(port, "/room/list/99", 1, "127.0.0.8").status, 200);
  held.pop_back();
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(HttpGet(port, "/room/list/99", 1, "127.0.0.7").status, 200);
}

TEST_F(DirectoryLimitsTest, LetsConnectionsOverTheTotalWaitTheirTurn) {
  Start({.connections = 4});
  std::vector<std::unique_ptr<TcpClient>> held;
  held.reserve(4);
  for (int i = 0; i < 4; ++i)
    held.push_back(std::make_unique<TcpClient>("127.0.0." + std::to_string(20 + i), port));
  std::this_thread::sleep_for(100ms);
  HttpAnswer waiting;
  std::thread asker([&] { waiting = HttpGet(port, "/room/list/99", 3); });
  std::this_thread::sleep_for(500ms);
  held.pop_back();
  asker.join();
  EXPECT_EQ(waiting.status, 200);
  EXPECT_GT(waiting.seconds, 0.4);
}

TEST_F(DirectoryLimitsTest, Serves300ClientsAtOnce) {
  Start();
  // As from players behind thirty addresses, ten at a time each.
  std::vector<HttpAnswer> answers(300);
  std::vector<std::thread> clients;
  clients.reserve(answers.size());
  for (size_t i = 0; i < answers.size(); ++i)
    clients.emplace_back([&, i] {
      answers[i] = HttpGet(port, i % 2 ? "/room/list/99" : "/room/create/99", 5,
                           "127.0.1." + std::to_string(2 + i % 30));
    });
  for (std::thread& client : clients) client.join();
  for (const HttpAnswer& answer : answers) {
    EXPECT_EQ(answer.status, 200);
    EXPECT_LT(answer.seconds, 1);
  }
}

}  // namespace
}  // namespace korvo
