// Memory figures of the machine and of the current process, in mebibytes
// (bytes shifted right by 20), as SysInfoUtil::GetMemoryUsageInfo fills them:
//
//   Zel::MemoryUsageInfo info;                 // every figure 0
//   Zel::SysInfoUtil::GetMemoryUsageInfo(info);
//   info.PeakWorkingSetByCurrentProcess();     // >= WorkingSetByCurrentProcess()
//
// The object is filled in place and is neither copied nor assigned. One
// thread at a time may use it.
#pragma once

#include <cstdint>
#include <memory>

#include "zel/core/Export.h"

namespace Zel {

class ZEL_API MemoryUsageInfo {
public:
    MemoryUsageInfo();
    ~MemoryUsageInfo();
    MemoryUsageInfo(const MemoryUsageInfo&) = delete;
    MemoryUsageInfo& operator=(const MemoryUsageInfo&) = delete;

    // The machine's total physical memory.
    int32_t TotalPhysicalMem() const;
    void SetTotalPhysicalMem(int32_t value);
    // The size of the process's user-mode virtual address space.
    int32_t TotalVirtualMem() const;
    void SetTotalVirtualMem(int32_t value);
    // The process's resident memory now, and the most it ever had.
    int32_t WorkingSetByCurrentProcess() const;
    void SetWorkingSetByCurrentProcess(int32_t value);
    int32_t PeakWorkingSetByCurrentProcess() const;
    void SetPeakWorkingSetByCurrentProcess(int32_t value);
    // The process's committed memory now, and the most it ever had.
    int32_t PagefileUsageByCurrentProcess() const;
    void SetPagefileUsageByCurrentProcess(int32_t value);
    int32_t PeakPagefileUsageByCurrentProcess() const;
    void SetPeakPagefileUsageByCurrentProcess(int32_t value);

    struct Record;

private:
    std::unique_ptr<Record> _record;
};

}  // namespace Zel
