// Notices for the desktop's notification service. They are posted only while the game runs.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/Time.h"
#include "platform/engine/System.h"

namespace korvo::Notifications {

struct Notice {
  std::string channel, title, text;
  DateTime at;  ///< UTC
};

/// Replaces the notice that waits under the same key.
void Schedule(const std::string& key, Notice notice);
void Cancel(const std::string& key);
const std::map<std::string, Notice>& Waiting();

std::unique_ptr<System> MakeSystem();

}  // namespace korvo::Notifications
