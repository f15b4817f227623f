// What the library can tell about the machine and the process it runs in:
// memory figures and the calling thread's id.
//
//   Zel::MemoryUsageInfo info;
//   Zel::SysInfoUtil::GetMemoryUsageInfo(info);
//   int32_t tid = Zel::SysInfoUtil::CurrentThreadId();
//
// Any thread may call these.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/MemoryUsageInfo.h"

namespace Zel {

class ZEL_API SysInfoUtil {
public:
    // The operating system's id of the calling thread. Throws
    // NumericConverterException for an id above 2147483647.
    static int32_t CurrentThreadId();

    // Fills the machine's figures, then the process's, each in mebibytes and
    // in the order of MemoryUsageInfo's declaration. A figure of 2^31
    // mebibytes or more throws NumericConverterException; the figures filled
    // before it stay filled. When the process's counters cannot be read, the
    // four process figures keep their values.
    static void GetMemoryUsageInfo(MemoryUsageInfo& info);

private:
    static void SysMemUsage(MemoryUsageInfo& info);
    static void MemUsageOfCurrentProcess(MemoryUsageInfo& info);
};

}  // namespace Zel
