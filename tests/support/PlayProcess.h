// The play runner as a process of its own, for tests that kill it or run several at once.
#pragma once

#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace korvo::PlayProcess {

/// The step scripts in the source tree.
inline const std::filesystem::path kScripts = std::filesystem::path(KORVO_SOURCE_DIR) / "tests/play/steps";

/// korvo-play, beside the test program.
inline std::filesystem::path Program() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "korvo-play";
}

/// Starts korvo-play on the profile with the script, its output going to `log`.
inline pid_t Start(const std::filesystem::path& profile, const std::filesystem::path& script,
                   const std::filesystem::path& log) {
  pid_t game = fork();
  if (game == 0) {
    int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    execl(Program().c_str(), "korvo-play", "--data-dir", profile.c_str(), script.c_str(), nullptr);
    _exit(127);
  }
  return game;
}

/// Waits for the game to end; its wait status.
inline int Finish(pid_t game) {
  int status = 0;
  waitpid(game, &status, 0);
  return status;
}

inline std::string Contents(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace korvo::PlayProcess
