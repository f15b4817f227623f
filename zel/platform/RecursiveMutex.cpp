/*
 * Builds a re-entrant lock from a plain mutex, held only while owner and depth are examined or
 * changed, and a condition variable on which other threads wait until the depth is 0.
 */
#include "zel/platform/RecursiveMutex.h"

#include <chrono>

namespace Zel::platform {

bool RecursiveMutex::Lock(int32_t timeoutMilliseconds)
{
    const std::thread::id self = std::this_thread::get_id();
    std::unique_lock<std::mutex> hold(m_state);
    if (m_depth > 0 && m_owner == self) {
        ++m_depth;
        return true;
    }
    const auto isFree = [this] { return m_depth == 0; };
    if (timeoutMilliseconds < 0) {
        m_released.wait(hold, isFree);
    } else if (!m_released.wait_for(hold, std::chrono::milliseconds(timeoutMilliseconds), isFree)) {
        // The predicate is tested once more at the deadline, so a limit of 0 still takes a free
        // mutex.
        return false;
    }
    m_owner = self;
    m_depth = 1;
    return true;
}

bool RecursiveMutex::Unlock()
{
    {
        std::lock_guard<std::mutex> hold(m_state);
        if (m_depth == 0 || m_owner != std::this_thread::get_id()) {
            return false;
        }
        if (--m_depth > 0) {
            return true;
        }
        m_owner = std::thread::id();
    }
    m_released.notify_one();
    return true;
}

}  // namespace Zel::platform
