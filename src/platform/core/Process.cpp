#include "platform/core/Process.h"

#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace korvo::Process {
namespace {

/// A line of /proc/self/status such as "VmRSS:   123456 kB", in MB.
double StatusMB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
  return 0;
}

}  // namespace

double SecondsSinceStart() {
  // The start time is the 22nd field, in ticks since boot; the command's name before it may hold blanks.
  std::ifstream file("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(file)), {});
  size_t nameEnd = stat.rfind(')');
  if (nameEnd == std::string::npos) return 0;
  std::istringstream fields(stat.substr(nameEnd + 2));
  std::string field;
  for (int i = 3; i < 22; ++i) fields >> field;
  unsigned long long startTicks = 0;
  fields >> startTicks;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  double sinceBoot = now.tv_sec + now.tv_nsec * 1e-9;
  return sinceBoot - static_cast<double>(startTicks) / sysconf(_SC_CLK_TCK);
}

double MemoryMB() { return StatusMB("VmRSS"); }
double PeakMemoryMB() { return StatusMB("VmHWM"); }

}  // namespace korvo::Process
