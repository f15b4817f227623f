/*
 * Turns the platform layer's byte counts and thread id into signed 32-bit values, with
 * NumericConverter checking the range of each before it reaches the caller.
 */
#include "zel/core/SysInfoUtil.h"

#include "zel/core/NumericConverter.h"
#include "zel/platform/ProcessMemory.h"

namespace Zel {
namespace {

// Rounds down: 1048575 bytes give 0 and 17179869184 give 16384. Shifting before the cast keeps
// counts below 2^52 bytes intact where size_t has 32 bits.
int32_t Mebibytes(uint64_t bytes) {
    return NumericConverter::SizeToLong(static_cast<size_t>(bytes >> 20));
}

}  // namespace

int32_t SysInfoUtil::CurrentThreadId() {
    return NumericConverter::ULongToLong(platform::CurrentThreadId());
}

void SysInfoUtil::GetMemoryUsageInfo(MemoryUsageInfo& info) {
    SysMemUsage(info);
    MemUsageOfCurrentProcess(info);
}

void SysInfoUtil::SysMemUsage(MemoryUsageInfo& info) {
    const platform::SystemMemoryStatus status = platform::QuerySystemMemory();
    info.SetTotalPhysicalMem(Mebibytes(status.totalPhysical));
    info.SetTotalVirtualMem(Mebibytes(status.totalVirtual));
}

void SysInfoUtil::MemUsageOfCurrentProcess(MemoryUsageInfo& info) {
    platform::ProcessMemoryCounters counters;
    if (!platform::QueryProcessMemory(counters)) {
        return;
    }
    info.SetWorkingSetByCurrentProcess(Mebibytes(counters.workingSet));
    info.SetPeakWorkingSetByCurrentProcess(Mebibytes(counters.peakWorkingSet));
    // The two pagefile figures are filled from the committed counters.
    info.SetPagefileUsageByCurrentProcess(Mebibytes(counters.committed));
    info.SetPeakPagefileUsageByCurrentProcess(Mebibytes(counters.peakCommitted));
}

}  // namespace Zel
