// Resumes routines and fires timers. Private to the platform.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

class Scheduler {
 public:
  enum class Phase { Step, Frame, EndOfFrame };
  enum class Kind { Routines, Timers };

  static TaskHandle Start(Component& owner, Routine routine);
  /// A negative period fires once.
  static TaskHandle SetTimer(Component& owner, double delay, double period, std::function<void()> action);
  static void Stop(const Component& owner, Kind kind);
  static void Run(Phase phase);
  static void Clear();

 private:
  static void Resume(Task& task);
};

}  // namespace korvo
