// Feeds input to the screens, lays them out and offers them to the renderer. It runs after the input system.
#pragma once

#include <memory>

#include "platform/engine/System.h"

namespace korvo::ui {

std::unique_ptr<System> MakeScreenSystem(const EngineOptions& options);

}  // namespace korvo::ui
