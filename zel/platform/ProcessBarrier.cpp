/*
 * Issues a barrier across the process's threads through the membarrier system call, registering
 * the process on first use.
 */
#include "zel/platform/ProcessBarrier.h"

#include <atomic>
#include <linux/membarrier.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Zel::platform {

namespace {

long Membarrier(int command)
{
    return syscall(__NR_membarrier, command, 0U, 0);
}

bool Register()
{
    const long supported = Membarrier(MEMBARRIER_CMD_QUERY);
    if (supported < 0 || (supported & MEMBARRIER_CMD_PRIVATE_EXPEDITED) == 0) {
        return false;
    }
    return Membarrier(MEMBARRIER_CMD_REGISTER_PRIVATE_EXPEDITED) == 0;
}

}  // namespace

bool ProcessBarrierAvailable()
{
    // A local static: threads that arrive together wait while one of them runs Register.
    static const bool available = Register();
    return available;
}

void ProcessBarrier()
{
    std::atomic_thread_fence(std::memory_order_seq_cst);
    // The kernel refuses the expedited command to an unregistered process, so this call also
    // registers.
    if (ProcessBarrierAvailable()) {
        Membarrier(MEMBARRIER_CMD_PRIVATE_EXPEDITED);
    }
}

}  // namespace Zel::platform
