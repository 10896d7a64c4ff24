// korvo-monkey: lets a careless player loose on the real game for so many minutes of game time.
// The game runs in lives, each a process of its own on the same profile, so that a crash or a sanitizer's
// report still leaves the seed and the last actions to be printed here.
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>
#include <random>
#include <utility>

#include "platform/core/Time.h"

#include "monkey/Monkey.h"
#include "platform/engine/Engine.h"
#include "support/TempFolder.h"

namespace korvo {
namespace {

constexpr double kShortestLife = 3 * 60, kLongestLife = 15 * 60;  ///< s of game time

/// One life of the game; its exit code.
int Live(EngineOptions options, uint64_t seed, double seconds, MonkeyJournal& journal) {
  double before = 0;
  try {
    Player player(std::move(options));
    Monkey monkey(player, seed, journal);
    before = journal.simulated;
    monkey.Play(seconds);
    journal.simulated = before + Time::RealNow();
  } catch (const std::exception& failure) {
    fmt::print("{}\nOn the screen:\n{}", failure.what(), VisibleTexts());
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace korvo

// NOLINTNEXTLINE(bugprone-exception-escape): one that gets this far ends the program with its message
int main(int argc, char** argv) {
  using namespace korvo;
  EngineOptions options;
  uint64_t seed = 1;
  double minutes = 1;
  bool verbose = false;
  CLI::App app("Plays Korvo at random");
  app.add_option("--seed", seed, "Of the monkey and the game; the same seed plays the same game");
  app.add_option("--minutes", minutes, "Of game time");
  app.add_option("--data-dir", options.dataDir, "The profile; a fresh one by default");
  app.add_flag("--verbose", verbose, "Print the whole log");
  CLI11_PARSE(app, argc, argv);

  setvbuf(stdout, nullptr, _IOLBF, 0);
  if (!verbose) Log::PrintFrom(Log::Level::Warning);
  TempFolder freshProfile;
  if (options.dataDir.empty()) options.dataDir = freshProfile.Path();

  auto* journal = static_cast<MonkeyJournal*>(
      mmap(nullptr, sizeof(MonkeyJournal), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  if (journal == MAP_FAILED) return 1;
  *journal = {};

  std::mt19937_64 lives(seed);
  auto start = std::chrono::steady_clock::now();
  while (journal->simulated < minutes * 60) {
    double life = std::uniform_real_distribution(kShortestLife, kLongestLife)(lives);
    life = std::min(life, minutes * 60 - journal->simulated);
    uint64_t lifeSeed = seed * 1000 + journal->lives++;
    options.seed = lifeSeed;
    pid_t game = fork();
    if (game < 0) return 1;
    if (game == 0) std::_Exit(Live(options, lifeSeed, life, *journal));
    int status = 0;
    waitpid(game, &status, 0);
    if (status != 0) {
      if (WIFSIGNALED(status)) fmt::print("The game died of signal {}\n", WTERMSIG(status));
      fmt::print("The monkey found a fault with --seed {}, in life {} (game seed {}). Its last actions:\n{}",
                 seed, journal->lives, lifeSeed, journal->Last());
      return 1;
    }
  }
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  fmt::print("The monkey played {:.1f} minutes of game time in {:.0f} s: {} actions in {} lives, in {}\n",
             journal->simulated / 60, wall, journal->actions, journal->lives, journal->ScenesSeen());
  return 0;
}
