#include <CLI/CLI.hpp>
#include <iostream>

#include "content/Game.h"
#include "platform/core/Build.h"
#include "platform/engine/Engine.h"

// NOLINTNEXTLINE(bugprone-exception-escape): one that gets this far ends the program with its message
int main(int argc, char** argv) {
  korvo::EngineOptions options{.window = true};
  CLI::App app("Korvo, a truck-driving game");
  app.add_option("--data-dir", options.dataDir, "Folder of the player's settings and saves");
  app.set_version_flag("--version", korvo::Build::Version());
  CLI11_PARSE(app, argc, argv);

  try {
    korvo::Engine engine(options);
    korvo::InstallGame();
    korvo::StartGame();
    engine.Run();
  } catch (const std::exception& failure) {
    std::cerr << "korvo: " << failure.what() << '\n';
    return 1;
  }
}
