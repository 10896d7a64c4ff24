// The game's log. A play script or test fails on any error that it did not expect.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace korvo::Log {

enum class Level { Info, Warning, Error };

/// Safe from any thread.
void Write(Level level, const std::string& line);
/// Also hands every line to `observer`; an empty one stops that.
void Observe(std::function<void(Level, const std::string&)> observer);
/// Lines below `level` are not printed; the observer still gets them.
void PrintFrom(Level level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace korvo::Log
