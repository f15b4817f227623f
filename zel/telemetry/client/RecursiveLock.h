// The analytics client's lock: a recursive mutex with the thread that took
// it first and how often that thread holds it.
//
// Holders keep a lock behind an owning pointer (or in place) and take it with
// a scoped guard; a null lock pointer stands for no lock, and guards on it do
// nothing:
//
//   std::unique_ptr<RecursiveLock> lock = std::make_unique<RecursiveLock>();
//   {
//       RecursiveLockGuard guard(lock.get());          // waits as long as it takes
//       RecursiveLockGuard again(lock.get());          // the same thread: count 2
//   }
//   RecursiveLockGuard timed(lock.get(), 0);           // does not wait
//   if (!timed.IsHolding()) { ... }                     // another thread has it
//
// The owner and the count are kept for diagnosis; nothing decides by them.
#pragma once

#include <atomic>
#include <cstdint>

#include "zel/core/Export.h"
#include "zel/platform/RecursiveMutex.h"

namespace Halvorne::WyxDesktopSDK {

class ZEL_API RecursiveLock {
public:
    RecursiveLock() = default;
    RecursiveLock(const RecursiveLock&) = delete;
    RecursiveLock& operator=(const RecursiveLock&) = delete;

    // Takes the lock, without a time limit when the limit is negative; true
    // when the calling thread now holds it once more. The caller releases
    // each hold with Release.
    bool Take(int32_t timeoutMilliseconds = -1);

    // Gives up one hold of the calling thread; does nothing when the calling
    // thread holds none.
    void Release();

    // The thread that holds the lock (0 when free) and how often it holds it.
    uint32_t Owner() const { return m_owner.load(std::memory_order_relaxed); }
    int32_t Count() const { return m_count.load(std::memory_order_relaxed); }

    // The same on a lock pointer that may be null (no lock: false, nothing).
    static bool Take(RecursiveLock* lock, int32_t timeoutMilliseconds = -1);
    static void Release(RecursiveLock* lock);

private:
    Zel::platform::RecursiveMutex m_mutex;
    // Written only by the holder; atomic so that other threads may look.
    std::atomic<uint32_t> m_owner{0};
    std::atomic<int32_t> m_count{0};
};

// Holds a lock for its lifetime (or until Release) when it could take it.
class ZEL_API RecursiveLockGuard {
public:
    explicit RecursiveLockGuard(RecursiveLock* lock);
    // A negative limit waits without a time limit.
    RecursiveLockGuard(RecursiveLock* lock, int32_t timeoutMilliseconds);
    ~RecursiveLockGuard();
    RecursiveLockGuard(const RecursiveLockGuard&) = delete;
    RecursiveLockGuard& operator=(const RecursiveLockGuard&) = delete;

    bool IsHolding() const { return m_holding; }
    void Release();

private:
    RecursiveLock* m_lock;
    bool m_holding;
};

}  // namespace Halvorne::WyxDesktopSDK
