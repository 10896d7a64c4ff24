// The main loop, and the owner of every system. One engine exists at a time.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/System.h"

namespace korvo {

class Engine {
 public:
  /// Throws a one-line reason when there is no display or the configuration is malformed.
  explicit Engine(EngineOptions options);
  /// Tells the components that the game quits, destroys them and saves the store.
  ~Engine();

  /// One frame that is `seconds` long.
  void Frame(double seconds);
  /// One frame: as long as the last one really took with a window, 1/50 s without.
  void Frame();
  /// One frame of simulated time that is not drawn, even with a window.
  void Skim();
  void RunFor(double seconds);
  /// Until Quit.
  void Run();

  static const EngineOptions& Options();
  static void Quit();
  static bool Quitting();
  /// Passes the window's state on to the components' OnPause.
  static void SetPaused(bool paused);

 private:
  void RunFrame(double seconds, bool shown);
  void Each(void (System::*phase)());

  std::vector<std::unique_ptr<System>> systems;
  double lastFrameAt = 0;  ///< s, on the steady clock
};

}  // namespace korvo
