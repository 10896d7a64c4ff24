// The room server as a process of its own, for tests and benchmarks that watch it run, stop or spend.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace korvo::ServerProcess {

/// Starts korvo-server, found beside this program, with its rooms on `port` and its directory on the port
/// below, and `settings` on its command line. Its output goes to `log`. 0 when it could not be started.
inline pid_t Start(uint16_t port, const std::string& images, const std::string& log,
                   const std::vector<std::string>& settings = {}) {
  std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "korvo-server";
  std::vector<std::string> args{
      program,    "--port", std::to_string(port), "--directory-port", std::to_string(port - 1),
      "--images", images};
  args.insert(args.end(), settings.begin(), settings.end());
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid = 0;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

}  // namespace korvo::ServerProcess
