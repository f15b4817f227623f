#include "zel/platform/RandomBytes.h"

#include <atomic>
#include <cerrno>

#include <sys/random.h>

namespace Zel::platform {
namespace {

bool KernelRandomBytes(unsigned char* buffer, size_t size)
{
    size_t filled = 0;
    while (filled < size) {
        const ssize_t got = ::getrandom(buffer + filled, size - filled, 0);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        filled += static_cast<size_t>(got);
    }
    return true;
}

constinit std::atomic<RandomSource> g_source{nullptr};

}  // namespace

bool FillRandomBytes(unsigned char* buffer, size_t size)
{
    const RandomSource source = g_source.load(std::memory_order_acquire);
    return source != nullptr ? source(buffer, size) : KernelRandomBytes(buffer, size);
}

void SetRandomSource(RandomSource source)
{
    g_source.store(source, std::memory_order_release);
}

}  // namespace Zel::platform
