/*
 * Passes each line to a stderr printer and to one optional observer, with a single lock guarding
 * both and the print threshold.
 */
#include "platform/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace korvo::Log {
namespace {

// Recursive, so that an observer can call back into the log.
std::recursive_mutex mutex;
std::function<void(Level, const std::string&)> currentObserver;
Level printedFrom = Level::Info;

spdlog::logger& Printer() {
  // Made once, since spdlog refuses a second logger of the same name.
  static auto printer = [] {
    auto logger = spdlog::stderr_color_mt("korvo");
    logger->set_pattern("%T %^%l%$: %v");
    return logger;
  }();
  return *printer;
}

}  // namespace

void Write(Level level, const std::string& line) {
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  std::lock_guard lock(mutex);
  // The level indexes kLevels, so both must keep the same order.
  if (level >= printedFrom) Printer().log(kLevels[static_cast<int>(level)], spdlog::string_view_t(line));
  if (currentObserver) currentObserver(level, line);
}

void Observe(std::function<void(Level, const std::string&)> observer) {
  std::lock_guard lock(mutex);
  currentObserver = std::move(observer);
}

void PrintFrom(Level level) {
  std::lock_guard lock(mutex);
  printedFrom = level;
}

}  // namespace korvo::Log
