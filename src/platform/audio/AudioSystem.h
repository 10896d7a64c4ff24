// Moves every playing source on and lets the device sound those within earshot.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/System.h"

namespace korvo {

std::unique_ptr<System> MakeAudioSystem(const EngineOptions& options);

/// For tests without a window: mixes into memory from now on.
void StartRecording();
/// The mono mix since the last call, at AudioClip::kRate.
std::vector<float> TakeRecording();

}  // namespace korvo
