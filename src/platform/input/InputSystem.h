// The platform's side of input: the system that gathers it, and what the screens need beyond Input.h.
#pragma once

#include <memory>

#include "platform/engine/System.h"
#include "platform/input/Input.h"

namespace korvo {

std::unique_ptr<System> MakeInputSystem(const EngineOptions& options);

namespace Input {

/// This frame's events in the order they happened, key repeats included.
const std::vector<InputEvent>& FrameEvents();
/// What EventTime answers while the screens hand an event on; none afterwards.
void SetHandling(const InputEvent* event);
/// Gives the keyboard to a text field, or back to the game.
void SetTyping(bool typing);
/// Either key of the pair, also while typing.
bool ShiftHeld();
bool CtrlHeld();

}  // namespace Input
}  // namespace korvo
