/*
 * Finds the authored data from the running program's own path: /opt/korvo/bin/korvo looks in
 * /opt/korvo/share/korvo, and without a config.json there the built-in source path serves.
 */
#include "platform/core/Build.h"

#include <filesystem>

namespace korvo::Build {

std::string Version() { return KORVO_VERSION; }

std::string DataFolder() {
  std::error_code error;
  auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  auto installed = program.parent_path().parent_path() / "share/korvo";
  return std::filesystem::exists(installed / "config.json", error) ? installed.string() : KORVO_SOURCE_DATA;
}

}  // namespace korvo::Build
