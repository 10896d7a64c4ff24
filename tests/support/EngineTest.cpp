#include "support/EngineTest.h"

#include "platform/core/Text.h"

namespace korvo {

EngineTest::EngineTest(bool window) : window(window) {
  Log::PrintFrom(Log::Level::Warning);
  Log::Observe([this](Log::Level level, const std::string& line) { log.emplace_back(level, line); });
  Restart();
}

EngineTest::~EngineTest() {
  engine.reset();
  Log::Observe({});
  for (const auto& [level, line] : log)
    if (level == Log::Level::Error) ADD_FAILURE() << "Logged error: " << line;
}

void EngineTest::Frames(int count) {
  for (int i = 0; i < count; ++i) engine->Frame();
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  for (double end = Time::RealNow() + seconds; !condition(); engine->Frame())
    if (Time::RealNow() > end) return false;
  return true;
}

void EngineTest::Restart() {
  engine.emplace(EngineOptions{.window = window, .dataDir = profile.Path(), .seed = 1});
}

bool EngineTest::TakeLog(std::string_view text) {
  return std::erase_if(log, [&](const auto& entry) { return Text::Contains(entry.second, text); }) > 0;
}

}  // namespace korvo
