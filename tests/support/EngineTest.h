// A fixture with a running engine on a fresh profile. An error that is logged and not taken fails the test.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Component.h"
#include "support/TempFolder.h"

namespace korvo {

class EngineTest : public testing::Test {
 protected:
  explicit EngineTest(bool window = false);
  ~EngineTest() override;

  void Frames(int count = 1);
  void RunFor(double seconds) { engine->RunFor(seconds); }
  /// Whether `condition` came true within the time.
  bool RunUntil(const std::function<bool()>& condition, double seconds = 60);
  /// Quits and starts again on the same profile. Statics of the game are not reset.
  void Restart();
  /// Whether a line containing `text` was logged; such lines are then forgotten.
  bool TakeLog(std::string_view text);

  /// A component on a new object, with its fields filled by `fill` before it wakes.
  template <class T>
  T& Make(const std::function<void(T&)>& fill = {}) {
    T* component = nullptr;
    Assemble([&] {
      component = &Object::Create("Subject").Add<T>();
      if (fill) fill(*component);
    });
    return *component;
  }

  TempFolder profile;
  std::optional<Engine> engine;

 private:
  bool window;
  std::vector<std::pair<Log::Level, std::string>> log;
};

/// For suites named "Window...", which are run on a virtual display.
class WindowTest : public EngineTest {
 protected:
  WindowTest() : EngineTest(true) {}
};

}  // namespace korvo
