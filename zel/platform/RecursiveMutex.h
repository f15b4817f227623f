// A recursive mutex with timed acquisition, in place of an unnamed Win32
// mutex: the thread that holds it may take it again, other threads wait,
// without a limit or for a number of milliseconds.
//
//   platform::RecursiveMutex mutex;
//   if (mutex.Lock(250)) {      // false: not taken within 250 ms
//       ...
//       mutex.Unlock();
//   }
//
// Waits are measured on the monotonic clock, so setting the system time
// neither shortens nor stretches them. Not copyable; destroying a mutex that
// a thread still holds is a fault of the caller.
//
// Not for callers: installed only because a public header includes it.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "zel/core/Export.h"

namespace Zel::platform {

class ZEL_API RecursiveMutex {
public:
    RecursiveMutex() = default;
    RecursiveMutex(const RecursiveMutex&) = delete;
    RecursiveMutex& operator=(const RecursiveMutex&) = delete;

    // Takes the mutex; a negative limit waits without a time limit. True
    // when the calling thread now holds it (once more).
    bool Lock(int32_t timeoutMilliseconds = -1);

    // Gives up one hold of the calling thread; false when it holds none.
    bool Unlock();

private:
    std::mutex m_state;
    std::condition_variable m_released;
    std::thread::id m_owner;
    uint32_t m_depth = 0;
};

}  // namespace Zel::platform
