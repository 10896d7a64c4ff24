// SDL's event queue, turned into input events and calls to the engine.
#pragma once

namespace korvo {

/// Also refreshes the state of SDL's joysticks. Without a window it does no more than that.
void PumpWindowEvents(bool window);

}  // namespace korvo
