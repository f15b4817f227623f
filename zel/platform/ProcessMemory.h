// Memory and thread queries of the running process, answered by the Linux
// kernel: the machine's physical memory, the size of the process's address
// space, the process's resident and committed memory, and the calling
// thread's id. SysInfoUtil turns these byte counts into its mebibyte figures.
//
//   Zel::platform::ProcessMemoryCounters counters;
//   if (Zel::platform::QueryProcessMemory(counters)) {
//       counters.workingSet;       // bytes resident now (VmRSS)
//       counters.peakWorkingSet;   // the most ever resident (VmHWM)
//   }
//
// The process figures come from /proc/self/status. That file is read as
// outside input: a figure whose line is missing or malformed reads as 0, and
// a file that cannot be read makes the query fail; nothing here throws.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "zel/core/Export.h"

namespace Zel::platform {

// The machine's totals, in bytes.
struct SystemMemoryStatus {
    uint64_t totalPhysical = 0;  // installed RAM the kernel manages
    uint64_t totalVirtual = 0;   // the process's address-space limit
};

// The process's counters, in bytes.
struct ProcessMemoryCounters {
    uint64_t workingSet = 0;       // VmRSS
    uint64_t peakWorkingSet = 0;   // VmHWM
    uint64_t committed = 0;        // VmSize
    uint64_t peakCommitted = 0;    // VmPeak
};

// Never fails: a figure the kernel does not give stays 0. The virtual total
// is RLIMIT_AS, or the architecture's user address-space size when the limit
// is infinite.
ZEL_API SystemMemoryStatus QuerySystemMemory();

// False, with counters untouched, when the process status cannot be read.
ZEL_API bool QueryProcessMemory(ProcessMemoryCounters& counters);

// Reads the four figures from the text of /proc/self/status. A line of the
// form "VmRSS:<blanks><decimal><blanks>kB" gives its figure; any other shape,
// or a value whose byte count overflows 64 bits, gives 0.
ZEL_API ProcessMemoryCounters ParseProcessStatus(std::string_view statusText);

// The kernel's id of the calling thread.
ZEL_API uint32_t CurrentThreadId();

// Test seam for the failure path of QueryProcessMemory: the reader fills the
// text of the process status and answers whether it could. Passing null
// restores the reader of /proc/self/status. Meant for tests only.
using ProcessStatusReader = bool (*)(std::string& text);
ZEL_API void SetProcessStatusReader(ProcessStatusReader reader);

}  // namespace Zel::platform
