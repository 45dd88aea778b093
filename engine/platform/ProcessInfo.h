#pragma once
#include <cstdint>
#include <optional>

namespace rv {

// What the operating system knows of this very process.

// The process's id: it tells apart the files that two runs write aside at
// the same time.
int ProcessId();

// CPU time used so far, user and system, by every thread of the process.
double ProcessCpuSeconds();

// CPU time used so far by the calling thread alone.
double ThreadCpuSeconds();

// The largest resident size the process has had, in bytes.
int64_t PeakMemoryBytes();

// Gives the calling thread the least share of the processor, for work that
// nothing waits for (filling caches). Best effort: false when refused.
bool LowerThisThreadsPriority();

// Seconds since the process was started (exec), from the kernel's record of
// the start; nothing when it cannot be read.
std::optional<double> SecondsSinceProcessStart();

}  // namespace rv
