// The assertion switch and the lock that assertion points hold.
//
// An assertion point of the library reads
//
//   if (Zel::AssertOption::IsAssertEnabled()) {
//       AssertMutexLockGuard lock;   // serializes reports of all threads
//       ...
//   }
//
// Assertions are switched off for good: IsAssertEnabled is always false and
// SetAssert changes nothing, so no point has an effect.
#pragma once

#include <memory>

#include "zel/core/Export.h"

namespace Zel {

class ZEL_API AssertOption {
public:
    static bool IsAssertEnabled();
    static void SetAssert(bool enable);
};

}  // namespace Zel

// Holds the process-wide assertion mutex for its lifetime. The mutex is
// recursive (a thread that holds it may take it again) and is created on
// first use.
class ZEL_API AssertMutexLockGuard {
public:
    AssertMutexLockGuard();
    ~AssertMutexLockGuard();

    AssertMutexLockGuard(const AssertMutexLockGuard&) = delete;
    AssertMutexLockGuard& operator=(const AssertMutexLockGuard&) = delete;

private:
    struct Lock;
    std::unique_ptr<Lock> _lock;
};
