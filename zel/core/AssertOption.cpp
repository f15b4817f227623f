// The assertion switch and the assertion mutex.
#include "zel/core/AssertOption.h"

#include <mutex>

namespace Zel {

bool AssertOption::IsAssertEnabled()
{
    return false;
}

void AssertOption::SetAssert(bool) {}

}  // namespace Zel

namespace {

std::recursive_mutex& AssertMutex()
{
    // A local static is initialized once even if threads race here, so all guards share one mutex.
    static std::recursive_mutex mutex;
    return mutex;
}

}  // namespace

struct AssertMutexLockGuard::Lock {
    std::recursive_mutex* mutex;
    bool held;
};

AssertMutexLockGuard::AssertMutexLockGuard()
    : _lock(std::make_unique<Lock>(Lock{&AssertMutex(), false}))
{
    _lock->mutex->lock();
    // The destructor unlocks only when this is set, pairing each lock() with one unlock().
    _lock->held = true;
}

AssertMutexLockGuard::~AssertMutexLockGuard()
{
    if (_lock->held) {
        _lock->mutex->unlock();
    }
}
