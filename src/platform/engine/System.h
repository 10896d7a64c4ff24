// What the engine is started with, and the parts of the platform that it calls around the components, in
// the order of System's members. Systems are made before the first object and destroyed after the last.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace korvo {

struct EngineOptions {
  /// With a window the game draws, sounds and runs in real time; without, time is simulated.
  bool window = false;
  int width = 1280, height = 720;  ///< pixels
  std::string dataDir;             ///< the player's files; empty for the user's own folder
  std::optional<uint64_t> seed;
};

class System {
 public:
  virtual ~System() = default;
  /// Gathers input and finished work.
  virtual void BeginFrame() {}
  /// Before the components' OnStep.
  virtual void BeforeStep() {}
  /// After the components' OnStep.
  virtual void Step() {}
  /// After this frame's steps, if any, and before the components' OnFrame.
  virtual void AfterSteps() {}
  /// After the components' OnLateFrame: layout, sound.
  virtual void Finish() {}
  virtual void Draw() {}
};

}  // namespace korvo
