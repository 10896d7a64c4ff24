/*
 * Defers an action by running it as the completion of an empty job, and builds screens inside
 * Assemble before marking them to outlive the scene.
 */
#include "platform/services/ServiceHost.h"

#include "platform/core/Jobs.h"

namespace korvo::ServiceHost {

void Later(const Living* owner, std::function<void()> action) {
  Jobs::Run(
      owner, [] {}, std::move(action));
}

Object& Present(const std::function<Object&()>& build) {
  Object* screen = nullptr;
  Assemble([&] { screen = &build(); });
  screen->KeepAcrossScenes();
  return *screen;
}

}  // namespace korvo::ServiceHost
