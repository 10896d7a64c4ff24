// What the local services have in common. Private to them.
#pragma once

#include "platform/scene/Component.h"

namespace korvo::ServiceHost {

/// Runs `action` on the next frame, as a remote service would answer, unless `owner` has gone by then (a
/// null owner never goes).
void Later(const Living* owner, std::function<void()> action);
/// Builds a screen that survives scene loads.
Object& Present(const std::function<Object&()>& build);

}  // namespace korvo::ServiceHost
