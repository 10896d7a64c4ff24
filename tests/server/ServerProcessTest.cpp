#include <gtest/gtest.h>
#include <httplib.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/RoomClient.h"
#include "support/TempFolder.h"

namespace korvo {
namespace {

TEST(ServerProcess, ServesUntilTerminatedThenClosesEveryConnection) {
  TempFolder folder;
  std::string log = folder.Path() + "/server.log";
  uint16_t port = static_cast<uint16_t>(40000 + getpid() % 20000);
  std::string exe = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "korvo-server";
  std::vector<std::string> args{
      exe,        "--port",     std::to_string(port), "--directory-port", std::to_string(port - 1),
      "--images", folder.Path()};
  std::vector<char*> argv;
  argv.reserve(args.size());
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);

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
