/*
 * Runs the server as a child process and follows it from its first HTTP answer to its exit. A
 * client holds a room open while SIGTERM arrives, so the closing of live connections, the exit
 * code and the log are all checked on one run.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include "support/RoomClient.h"
#include "support/ServerProcess.h"
#include "support/TempFolder.h"

namespace korvo {
namespace {

TEST(ServerProcess, ServesUntilTerminatedThenClosesEveryConnection) {
  TempFolder folder;
  std::string log = folder.Path() + "/server.log";
  uint16_t port = static_cast<uint16_t>(40000 + getpid() % 20000);
  pid_t pid = ServerProcess::Start(port, folder.Path(), log);
  ASSERT_NE(pid, 0);

  // HTTP is served one port below the room port.
  httplib::Client http("127.0.0.1", port - 1);
  std::string body;
  for (int i = 0; i < 100 && body.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    if (auto list = http.Get("/room/list/99")) body = list->body;
  }
  EXPECT_EQ(body, "[]");

  RoomClient client(port);
  ASSERT_TRUE(client.CreateRoom());
  kill(pid, SIGTERM);
  EXPECT_TRUE(client.WaitForClose(3));  // told at once, not after a time-out
  int status = -1;
  // WNOHANG bounds the wait to about 3 s. A server still running leaves `status` at -1, which
  // WIFEXITED rejects.
  for (int i = 0; i < 100 && waitpid(pid, &status, WNOHANG) == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);

  std::ifstream in(log);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(text.find("Room " + client.code + " opened"), std::string::npos) << text;
  EXPECT_NE(text.find("Stopped"), std::string::npos) << text;
}

}  // namespace
}  // namespace korvo
