// Keeps the list of controllers in step with what is plugged in, and reads them once a frame.
#pragma once

namespace korvo::ControllerHub {

/// Without a window only virtual devices count, so a pad on the desk cannot disturb a simulated run.
void Poll(bool window);
void UnplugAll();

}  // namespace korvo::ControllerHub
