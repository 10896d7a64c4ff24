// The engine's side of Time.h: it winds the clocks that everything else reads.
#pragma once

namespace korvo::Clock {

/// With `simulated`, the wall clock follows the frames instead of the machine.
void Reset(bool simulated);
void BeginFrame(double realSeconds);
/// Enters a physics step if one is due.
bool BeginStep();
void EndStep();

}  // namespace korvo::Clock
