// Opens the window, when the game has one, and draws every frame into it.
#pragma once

#include <memory>

#include "platform/engine/System.h"

namespace korvo {

/// Throws a one-line reason when a window is wanted and cannot be had.
std::unique_ptr<System> MakeRenderSystem(const EngineOptions& options);

}  // namespace korvo
