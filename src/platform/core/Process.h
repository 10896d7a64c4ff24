// What this process has cost so far: its age and its memory, as the kernel counts them.
#pragma once

namespace korvo::Process {

/// Since the kernel started this process, to its clock's tick (usually 10 ms).
double SecondsSinceStart();
/// Resident memory now, and the most it has been, in MB; 0 where the kernel does not say.
double MemoryMB();
double PeakMemoryMB();

}  // namespace korvo::Process
