/*
 * Answers questions about the player's machine and starts other programs on it. OpenLink goes
 * through Launch, which refuses everything until UseDesktop has reported a desktop.
 */
#include "platform/services/Device.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/storage/Store.h"

namespace korvo::Device {
namespace {

bool desktop = false;

}  // namespace

void UseDesktop(bool present) { desktop = present; }

std::string Id() {
  constexpr char kKey[] = "deviceUniqueIdentifier";
  if (Store::GetString(kKey).empty()) {
    Store::SetString(kKey, Random::Shared().Id());
    Store::Save();
  }
  return Store::GetString(kKey);
}

std::string HardwareId() { return "n/a"; }

std::string Language() {
  // The first variable that is set and not empty decides: "de_DE.UTF-8" gives "de", and "C.UTF-8"
  // gives "en".
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* locale = std::getenv(name); locale && *locale)
      return *locale == 'C' ? "en" : Text::Lower(std::string(locale).substr(0, 2));
  return "en";
}

bool OpenLink(const std::string& url) {
  bool opened = (url.starts_with("http://") || url.starts_with("https://")) && Launch({"xdg-open", url});
  if (!opened) Log::Warning("The link {} was not opened", url);
  return opened;
}

bool Launch(const std::vector<std::string>& command) {
  if (!desktop) return false;
  std::vector<char*> arguments;
  arguments.reserve(command.size());
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  // The list must end in null, and its pointers borrow from `command`, which outlives the call.
  arguments.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) return false;
  // Waiting for the child on a thread of its own lets it be reaped without holding up the game.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace korvo::Device
