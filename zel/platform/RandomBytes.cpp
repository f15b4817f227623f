/*
 * Fills buffers from getrandom, or from a replacement source kept in one process-wide atomic
 * pointer that each fill loads afresh.
 */
#include "zel/platform/RandomBytes.h"

#include <atomic>
#include <cerrno>

#include <sys/random.h>

namespace Zel::platform {

int ReadKernelRandom(unsigned char* buffer, size_t size)
{
    size_t filled = 0;
    while (filled < size) {
        const ssize_t got = ::getrandom(buffer + filled, size - filled, 0);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        // getrandom may deliver less than asked: if 256 of 300 bytes arrive, the next pass asks
        // for 44 at offset 256.
        filled += static_cast<size_t>(got);
    }
    return 0;
}

namespace {

constinit std::atomic<RandomSource> g_source{nullptr};

}  // namespace

bool FillRandomBytes(unsigned char* buffer, size_t size)
{
    const RandomSource source = g_source.load(std::memory_order_acquire);
    return source != nullptr ? source(buffer, size) : ReadKernelRandom(buffer, size) == 0;
}

void SetRandomSource(RandomSource source)
{
    g_source.store(source, std::memory_order_release);
}

}  // namespace Zel::platform
