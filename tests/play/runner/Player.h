// Plays the real game from a script, through the same input queue as a person. See docs/play-scripts.md.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"

namespace korvo {

namespace ui {
class PointerArea;
}

/// Ends the script at its present line.
struct PlayFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Player {
 public:
  static constexpr double kPatience = 60;  ///< s

  explicit Player(EngineOptions options);
  ~Player();

  /// With a window: runs in simulated time, and draws only for a screenshot.
  bool hurry = false;
  /// Without a window: simulated frames, but no faster than the machine's clock, so that other processes
  /// (a server, another player) keep up.
  void SetPaced(bool on);

  /// Runs one line of a script, starting the game first unless the command can do without it.
  void Run(const std::string& line);

  /// Fails on a logged error that was not expected.
  void Frame();
  /// Called after each frame that Frame runs, while set.
  std::function<void()> afterFrame;
  /// A frame that is drawn even in a hurry.
  void DrawnFrame();
  void Wait(double seconds);
  /// Fails with `complaint` unless the condition comes true in time.
  void Await(const std::function<bool()>& condition, const std::string& complaint,
             double seconds = kPatience);
  /// Waits until the control, given as TEXT or #NAME, is usable and nothing covers its centre.
  ui::PointerArea& Reach(const std::string& target);
  void Click(Vec2 screenPoint);

  /// Whether a line with this text has been logged; it and those before it are then forgotten.
  bool TakeLog(const std::string& text);
  /// From now on an error with this text is no failure.
  void AllowError(std::string text) { allowedErrors.push_back(std::move(text)); }
  void CheckErrors();

 private:
  Engine engine;
  bool started = false;
  std::optional<double> pacedFrom;  ///< the machine's clock minus the game's real clock, s
  struct Lines;
  std::unique_ptr<Lines> logged;
  std::vector<std::string> allowedErrors;
};

/// Declared at namespace scope, it adds a command; `arguments` is the rest of the line.
struct PlayCommand {
  enum class Needs { Game, Nothing };
  using Action = std::function<void(Player&, const std::string& arguments)>;
  PlayCommand(const std::string& name, Action action, Needs needs = Needs::Game);
};

/// Declared at namespace scope, it adds a value that `get`, `expect` and `until` read as "@name".
struct PlayProbe {
  PlayProbe(const std::string& name, const std::function<double()>& read);
  /// A probe's value, or else the store's; "(absent)" for a key that it lacks.
  static std::string Read(const std::string& key);
};

/// The first word and the rest.
std::pair<std::string, std::string> SplitWord(const std::string& text);
/// Fails unless the text is a number.
double NumberIn(const std::string& text);
/// The visible controls that TEXT or #NAME stands for, the best match first.
std::vector<ui::PointerArea*> ControlsNamed(const std::string& target);
/// Why a pointer could not work the control now; empty when it could.
std::string Obstacle(ui::PointerArea& control);
/// The visible labels and the controls' names, a line each.
std::string VisibleTexts();
/// Puts the disk in the state that a script asked of the launches after its own (`disk read-only`).
void PrepareDisk();

}  // namespace korvo
