// korvo-attack: one of the attacks on a room server, for as long as asked, beside the probe room, the
// directory client and the well-behaved player; prints their figures on one line.
#include <CLI/CLI.hpp>

#include <iostream>

#include "support/Attacks.h"

// NOLINTNEXTLINE(bugprone-exception-escape): one that gets this far ends the program with its message
int main(int argc, char** argv) {
  CLI::App app{"Runs one attack on a korvo-server of its own on loopback and prints what the probe saw."};
  int attack = 1;
  korvo::Attacks::Plan plan;
  app.add_option("--attack", attack,
                 "1 idle sockets and slow heads, 2 header flood and bodies, 3 rooms made and closed, 4 idle "
                 "connections and squatters, 5 NaN and 1e30 poses")
      ->required()
      ->check(CLI::Range(1, 5));
  app.add_option("--seconds", plan.seconds, "How long the attack goes on")->capture_default_str();
  app.add_option("--rooms", plan.rooms,
                 "With attack 3: goes on until the attacker has made more rooms than this");
  CLI11_PARSE(app, argc, argv);
  plan.attack = static_cast<korvo::Attacks::Attack>(attack);
  korvo::Attacks::Figures figures = korvo::Attacks::Run(plan);
  std::cout << korvo::Attacks::Describe(figures) << "\n";
  return figures.started ? 0 : 1;
}
