// Feeds arbitrary bytes to the parser of the kernel's process-status text,
// which SysInfoUtil reads as outside input.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "zel/platform/ProcessMemory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Zel::platform::ProcessMemoryCounters counters = Zel::platform::ParseProcessStatus(text);
    // Every figure is a whole number of kibibytes.
    for (uint64_t figure : {counters.workingSet, counters.peakWorkingSet, counters.committed,
                            counters.peakCommitted}) {
        fuzz::Check(figure % 1024 == 0);
    }
    return 0;
}
