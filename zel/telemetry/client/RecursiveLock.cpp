/*
 * Lets one thread take a mutex repeatedly while recording who holds it and how deeply. Take locks
 * the mutex before it touches owner and count, and Release updates both before it unlocks, so each
 * successful Take needs one Release. RecursiveLockGuard pairs them by scope.
 */
#include "zel/telemetry/client/RecursiveLock.h"

#include "zel/platform/ProcessMemory.h"

namespace Halvorne::WyxDesktopSDK {

bool RecursiveLock::Take(int32_t timeoutMilliseconds)
{
    if (!m_mutex.Lock(timeoutMilliseconds)) {
        return false;
    }
    if (m_count.load(std::memory_order_relaxed) == 0) {
        m_owner.store(Zel::platform::CurrentThreadId(), std::memory_order_relaxed);
    }
    m_count.fetch_add(1, std::memory_order_relaxed);
    return true;
}

void RecursiveLock::Release()
{
    // Only the holder may change the count: a stray release from another
    // thread would otherwise free the lock under its holder.
    if (m_owner.load(std::memory_order_relaxed) != Zel::platform::CurrentThreadId()) {
        return;
    }
    int32_t count = m_count.load(std::memory_order_relaxed) - 1;
    if (count < 0) {
        count = 0;
    }
    m_count.store(count, std::memory_order_relaxed);
    // The owner is cleared before the unlock, because afterwards the next holder may already have
    // stored its own id.
    if (count == 0) {
        m_owner.store(0, std::memory_order_relaxed);
    }
    m_mutex.Unlock();
}

bool RecursiveLock::Take(RecursiveLock* lock, int32_t timeoutMilliseconds)
{
    return lock != nullptr && lock->Take(timeoutMilliseconds);
}

void RecursiveLock::Release(RecursiveLock* lock)
{
    if (lock != nullptr) {
        lock->Release();
    }
}

RecursiveLockGuard::RecursiveLockGuard(RecursiveLock* lock) : RecursiveLockGuard(lock, -1) {}

RecursiveLockGuard::RecursiveLockGuard(RecursiveLock* lock, int32_t timeoutMilliseconds)
    : m_lock(lock), m_holding(RecursiveLock::Take(lock, timeoutMilliseconds))
{
}

RecursiveLockGuard::~RecursiveLockGuard()
{
    Release();
}

void RecursiveLockGuard::Release()
{
    // False after a timeout, a null lock or an earlier Release, so a null m_lock is not
    // dereferenced and the destructor gives up no second hold.
    if (m_holding) {
        m_lock->Release();
        m_holding = false;
    }
}

}  // namespace Halvorne::WyxDesktopSDK
