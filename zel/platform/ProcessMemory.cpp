#include "zel/platform/ProcessMemory.h"

#include <atomic>
#include <iterator>
#include <limits>

#include <sys/resource.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include "zel/platform/InputFile.h"

namespace Zel::platform {
namespace {

// The size of the user half of the address space when RLIMIT_AS sets none:
// 47 bits on x86-64 (4-level paging, the mmap default even with 5 levels),
// 48 bits on the usual 64-bit ARM kernels.
#if defined(__x86_64__)
constexpr uint64_t kUserAddressSpace = uint64_t{1} << 47;
#elif defined(__aarch64__)
constexpr uint64_t kUserAddressSpace = uint64_t{1} << 48;
#elif UINTPTR_MAX > 0xffffffffu
constexpr uint64_t kUserAddressSpace = uint64_t{1} << 47;
#else
constexpr uint64_t kUserAddressSpace = uint64_t{3} << 30;
#endif

// /proc/self/status is about 1.5 KB; anything past this bound is not the
// kernel's file and is not read.
constexpr size_t kMaxStatusBytes = 64 * 1024;

bool ReadProcSelfStatus(std::string& text) {
    InputFile file = OpenInputFile("/proc/self/status", kMaxStatusBytes);
    return file.error == 0 && ReadInputFile(file, text, kMaxStatusBytes) == 0;
}

constinit std::atomic<ProcessStatusReader> g_statusReader{nullptr};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The byte count of a value text "<blanks><decimal><blanks>kB<blanks>", or 0
// when the text has any other shape or the count does not fit 64 bits.
uint64_t ParseKilobytes(std::string_view value) {
    size_t i = 0;
    while (i < value.size() && IsBlank(value[i])) {
        ++i;
    }
    const size_t digitsBegin = i;
    uint64_t kilobytes = 0;
    constexpr uint64_t kMaxKilobytes = std::numeric_limits<uint64_t>::max() / 1024;
    while (i < value.size() && value[i] >= '0' && value[i] <= '9') {
        const uint64_t digit = static_cast<uint64_t>(value[i] - '0');
        if (kilobytes > (kMaxKilobytes - digit) / 10) {
            return 0;
        }
        kilobytes = kilobytes * 10 + digit;
        ++i;
    }
    if (i == digitsBegin) {
        return 0;
    }
    while (i < value.size() && IsBlank(value[i])) {
        ++i;
    }
    if (value.substr(i, 2) != "kB") {
        return 0;
    }
    for (i += 2; i < value.size(); ++i) {
        if (!IsBlank(value[i])) {
            return 0;
        }
    }
    return kilobytes * 1024;
}

}  // namespace

SystemMemoryStatus QuerySystemMemory() {
    SystemMemoryStatus status;
    struct sysinfo info {};
    if (::sysinfo(&info) == 0) {
        const uint64_t unit = info.mem_unit == 0 ? 1 : info.mem_unit;
        const uint64_t ram = info.totalram;
        status.totalPhysical = ram > std::numeric_limits<uint64_t>::max() / unit
                                   ? std::numeric_limits<uint64_t>::max()
                                   : ram * unit;
    }
    status.totalVirtual = kUserAddressSpace;
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        limit.rlim_cur < kUserAddressSpace) {
        status.totalVirtual = limit.rlim_cur;
    }
    return status;
}

ProcessMemoryCounters ParseProcessStatus(std::string_view statusText) {
    ProcessMemoryCounters counters;
    struct Field {
        std::string_view key;
        uint64_t ProcessMemoryCounters::*figure;
    };
    static constexpr Field kFields[] = {
        {"VmRSS", &ProcessMemoryCounters::workingSet},
        {"VmHWM", &ProcessMemoryCounters::peakWorkingSet},
        {"VmSize", &ProcessMemoryCounters::committed},
        {"VmPeak", &ProcessMemoryCounters::peakCommitted},
    };
    bool seen[std::size(kFields)] = {};

    while (!statusText.empty()) {
        const size_t end = statusText.find('\n');
        const std::string_view line = statusText.substr(0, end);
        statusText.remove_prefix(end == std::string_view::npos ? statusText.size() : end + 1);

        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            continue;
        }
        const std::string_view key = line.substr(0, colon);
        for (size_t f = 0; f < std::size(kFields); ++f) {
            // The kernel writes each key once; a repeated key is not its own.
            if (key != kFields[f].key || seen[f]) {
                continue;
            }
            seen[f] = true;
            counters.*kFields[f].figure = ParseKilobytes(line.substr(colon + 1));
        }
    }
    return counters;
}

bool QueryProcessMemory(ProcessMemoryCounters& counters) {
    const ProcessStatusReader reader = g_statusReader.load(std::memory_order_acquire);
    std::string text;
    if (!(reader != nullptr ? reader(text) : ReadProcSelfStatus(text))) {
        return false;
    }
    counters = ParseProcessStatus(text);
    return true;
}

uint32_t CurrentThreadId() {
    return static_cast<uint32_t>(::gettid());
}

void SetProcessStatusReader(ProcessStatusReader reader) {
    g_statusReader.store(reader, std::memory_order_release);
}

}  // namespace Zel::platform
