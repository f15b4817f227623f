/*
 * Holds six independent memory figures in a heap record that is created with the object and lives
 * exactly as long. Each getter and setter pair reads or writes one field, with no conversion or
 * range check, so units and consistency are up to whoever fills the object. As a count of
 * mebibytes, an int32_t reaches just under 2 PiB.
 */
#include "zel/core/MemoryUsageInfo.h"

namespace Zel {

struct MemoryUsageInfo::Record {
    int32_t totalPhysicalMem = 0;
    int32_t totalVirtualMem = 0;
    int32_t workingSetByCurrentProcess = 0;
    // Not tied to the current figure: storing a larger working set does not raise the peak, so a
    // filler sets both.
    int32_t peakWorkingSetByCurrentProcess = 0;
    int32_t pagefileUsageByCurrentProcess = 0;
    int32_t peakPagefileUsageByCurrentProcess = 0;
};

// The record is never replaced or released before destruction, which is why the accessors
// dereference it without a test.
MemoryUsageInfo::MemoryUsageInfo() : _record(std::make_unique<Record>()) {}

// Defaulted here and not in the header, because std::unique_ptr needs the complete Record to
// delete it.
MemoryUsageInfo::~MemoryUsageInfo() = default;

int32_t MemoryUsageInfo::TotalPhysicalMem() const { return _record->totalPhysicalMem; }
void MemoryUsageInfo::SetTotalPhysicalMem(int32_t value) { _record->totalPhysicalMem = value; }

int32_t MemoryUsageInfo::TotalVirtualMem() const { return _record->totalVirtualMem; }
void MemoryUsageInfo::SetTotalVirtualMem(int32_t value) { _record->totalVirtualMem = value; }

int32_t MemoryUsageInfo::WorkingSetByCurrentProcess() const {
    return _record->workingSetByCurrentProcess;
}
void MemoryUsageInfo::SetWorkingSetByCurrentProcess(int32_t value) {
    _record->workingSetByCurrentProcess = value;
}

int32_t MemoryUsageInfo::PeakWorkingSetByCurrentProcess() const {
    return _record->peakWorkingSetByCurrentProcess;
}
void MemoryUsageInfo::SetPeakWorkingSetByCurrentProcess(int32_t value) {
    _record->peakWorkingSetByCurrentProcess = value;
}

int32_t MemoryUsageInfo::PagefileUsageByCurrentProcess() const {
    return _record->pagefileUsageByCurrentProcess;
}
void MemoryUsageInfo::SetPagefileUsageByCurrentProcess(int32_t value) {
    _record->pagefileUsageByCurrentProcess = value;
}

int32_t MemoryUsageInfo::PeakPagefileUsageByCurrentProcess() const {
    return _record->peakPagefileUsageByCurrentProcess;
}
void MemoryUsageInfo::SetPeakPagefileUsageByCurrentProcess(int32_t value) {
    _record->peakPagefileUsageByCurrentProcess = value;
}

}  // namespace Zel
