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
#pragma once

#include <pthread.h>

#include <cstdint>

#include "zel/core/Export.h"

namespace Zel::platform {

class ZEL_API RecursiveMutex {
public:
    RecursiveMutex();
    ~RecursiveMutex();
    RecursiveMutex(const RecursiveMutex&) = delete;
    RecursiveMutex& operator=(const RecursiveMutex&) = delete;

    // False when the mutex could not be made: every Lock then fails.
    bool IsValid() const { return m_valid; }

    // Takes the mutex; a negative limit waits without a time limit. True
    // when the calling thread now holds it (once more).
    bool Lock(int32_t timeoutMilliseconds = -1);

    // Gives up one hold of the calling thread; false when it holds none.
    bool Unlock();

private:
    pthread_mutex_t m_mutex;
    bool m_valid = false;
};

}  // namespace Zel::platform
