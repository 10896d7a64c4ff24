#include <sys/mman.h>
#include <sys/wait.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/core/Event.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "play/runner/Player.h"
#include "support/TempFolder.h"

namespace korvo {
namespace {

struct Line {
  std::string place, text;
};
/// What happens between one start of the game and the next.
using Launch = std::vector<Line>;

void Read(const std::filesystem::path& script, std::vector<Launch>& launches) {
  std::ifstream file(script);
  if (script != "-" && !file) throw PlayFailure("cannot read " + script.string());
  int number = 0;
  for (std::string raw; std::getline(script == "-" ? std::cin : file, raw);) {
    Line line{fmt::format("{}:{}", script.string(), ++number), Text::Trim(raw)};
    auto [command, argument] = SplitWord(line.text);
    if (command == "include")
      Read((script == "-" ? std::filesystem::path(KORVO_PLAY_SCRIPTS) : script.parent_path()) / argument,
           launches);
    else if (command == "peer") {
      // The peer's script, its last word, is found like an included one.
      std::vector<std::string> words = Text::Split(argument, ' ');
      words.back() =
          ((script == "-" ? std::filesystem::path(KORVO_PLAY_SCRIPTS) : script.parent_path()) / words.back())
              .string();
      launches.back().push_back({line.place, "peer " + Text::Join(words, " ")});
    } else if (command == "restart")
      launches.emplace_back();
    else if (!command.empty() && !command.starts_with("//"))
      launches.back().push_back(line);
  }
}

/// `clockAhead` carries the seconds by which the wall clock has outrun the machine's to the next launch.
bool Play(const Launch& launch, const EngineOptions& options, bool hurry, double& clockAhead) {
  std::optional<Player> player;
  const Line* current = nullptr;
  try {
    PrepareDisk();
    player.emplace(options).hurry = hurry;
    DateTime::Skip(clockAhead);
    for (const Line& line : launch) player->Run((current = &line)->text);
    double machine =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    clockAhead = std::max(DateTime::UtcNow().SecondsSince(DateTime::Of(1970, 1, 1)) - machine, 0.0);
    return true;
  } catch (const std::exception& failure) {
    if (current) fmt::print("{}: {}: ", current->place, current->text);
    fmt::print("{}\n", failure.what());
    if (player) fmt::print("On the screen:\n{}", VisibleTexts());
    if (player && options.window && std::getenv("KORVO_SHOTS"))
      Guarded([&] { player->Run("shot failure.png"); });
    return false;
  }
}

/// Every launch is a process of its own, so that nothing but the player's files survives a restart.
int PlayAll(const std::vector<Launch>& launches, const EngineOptions& options, bool hurry) {
  auto* clockAhead = static_cast<double*>(
      mmap(nullptr, sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  for (const Launch& launch : launches) {
    pid_t game = &launch == &launches.back() ? -1 : fork();
    if (game < 0) return Play(launch, options, hurry, *clockAhead) ? 0 : 1;
    if (game == 0) std::exit(Play(launch, options, hurry, *clockAhead) ? 0 : 1);
    int status = 0;
    waitpid(game, &status, 0);
    if (WIFSIGNALED(status)) fmt::print("The game died of signal {}\n", WTERMSIG(status));
    if (status != 0) break;
  }
  return 1;
}

}  // namespace
}  // namespace korvo

// NOLINTNEXTLINE(bugprone-exception-escape): one that gets this far ends the program with its message
int main(int argc, char** argv) {
  using namespace korvo;
  EngineOptions options{.seed = 1};
  std::string script;
  bool hurry = false, verbose = false;
  CLI::App app("Plays Korvo from a script");
  app.add_flag("--window", options.window, "Draw, and run in real time");
  app.add_flag("--hurry", hurry, "With a window: simulate time, and draw only for screenshots");
  app.add_flag("--verbose", verbose, "Print the whole log");
  app.add_option("--data-dir", options.dataDir, "The profile; a fresh one by default");
  app.add_option("--width", options.width, "Of the window");
  app.add_option("--height", options.height, "Of the window");
  app.add_option("--seed", options.seed, "Of the game's randomness");
  app.add_option("script", script, "A file, or - for standard input")->required();
  CLI11_PARSE(app, argc, argv);

  setvbuf(stdout, nullptr, _IOLBF, 0);
  if (!verbose) Log::PrintFrom(Log::Level::Warning);
  try {
    TempFolder freshProfile;
    if (options.dataDir.empty()) options.dataDir = freshProfile.Path();
    std::vector<Launch> launches(1);
    Read(script, launches);
    return PlayAll(launches, options, hurry);
  } catch (const std::exception& failure) {
    std::cerr << "korvo-play: " << failure.what() << '\n';
    return 1;
  }
}
