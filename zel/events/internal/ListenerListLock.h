// The reader-writer lock of a listener manager's list.
//
// Deliveries and adds take it shared, removals exclusively. The shared side
// is on every FireEvent, from any number of threads at once, so it must cost
// next to nothing and must not make those threads meet on one cache line:
// each thread counts itself in a padded reader counter of its own, with plain
// stores, and a removal raises a flag, makes every thread of the process pass
// a memory barrier (platform::ProcessBarrier) and waits until every counter
// has drained:
//
//   internal::ListenerListLock lock;
//   {
//       internal::ListenerListLock::SharedHold hold(lock);      // FireEvent, Add
//       ...
//   }
//   {
//       internal::ListenerListLock::ExclusiveHold hold(lock);   // Remove
//       ...
//   }
//
// Shared holders never wait for one another. An exclusive holder waits for the
// running shared holders and keeps new ones waiting until it is done, so once
// it returns no shared holder still sees what it replaced. A thread that
// already holds the lock shared may take it shared again (a listener that
// fires into the manager that is delivering to it) even while a removal
// waits.
//
// A thread that holds the lock shared may also take it exclusively (a
// listener that removes a listener from the manager delivering to it). Such a
// hold is nested: it waits for the shared holders of the other threads only,
// so the thread's own holds are still running beside it, and what it changes
// must stay readable for them (ExclusiveHold::Nested). Two threads that nest
// at once take turns: the one that waits for its turn is reading nothing, so
// the other no longer waits for its shared holds.
//
// The first kOwnCounters threads that use such locks at the same time each
// own a counter; further threads share one counter, counted with atomic
// read-modify-writes. Without the kernel's process barrier every reader pays
// a full fence instead.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>

namespace Zel::internal {

class ListenerListLock;

// What a thread keeps about its shared holds: the counter it uses on every
// lock (ListenerListLock::kOwnCounters for the shared one; unassigned before
// its first hold), and the innermost hold it has taken. Trivially
// destructible, so that reaching it needs no guard.
struct ListenerLockThreadState {
    static constexpr uint32_t kUnassigned = UINT32_MAX;
    uint32_t counter = kUnassigned;
    const void* innermost = nullptr;
};

// Initial-exec: one read of the thread pointer on every hold instead of a
// call into the dynamic loader; the record is small enough for the static TLS
// reserve that also serves libraries loaded later.
extern __attribute__((tls_model("initial-exec"))) constinit thread_local ListenerLockThreadState t_listenerLockThread;

class ListenerListLock {
    struct alignas(128) ReaderCount {
        std::atomic<uint32_t> value{0};
        // Of `value`, the holds of threads inside a nested exclusive hold or
        // waiting for their turn at one: they read nothing meanwhile.
        std::atomic<uint32_t> excused{0};
    };

public:
    static constexpr uint32_t kOwnCounters = 64;

    ListenerListLock();
    ListenerListLock(const ListenerListLock&) = delete;
    ListenerListLock& operator=(const ListenerListLock&) = delete;

    class SharedHold {
    public:
        explicit SharedHold(ListenerListLock& lock)
            : m_lock(lock),
              m_count(lock.m_readers[ThreadCounter()]),
              m_shared(t_listenerLockThread.counter == kOwnCounters),
              m_outer(static_cast<const SharedHold*>(t_listenerLockThread.innermost))
        {
            // Counting in, then looking at the flag. The writer raises the
            // flag, makes every thread pass a barrier and then reads the
            // counts, so one of the two always sees the other; without that
            // barrier the reader needs a fence of its own.
            if (m_shared || !m_lock.m_lightReaders) {
                m_lock.CountInWithFence(*this);
            } else {
                m_count.value.store(m_count.value.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
                std::atomic_signal_fence(std::memory_order_seq_cst);
            }
            // Acquire: what a removal that has finished changed is seen here.
            if (m_lock.m_writing.load(std::memory_order_acquire) != 0) {
                m_lock.WaitForWriter(*this);
            }
            t_listenerLockThread.innermost = this;
        }

        ~SharedHold()
        {
            t_listenerLockThread.innermost = m_outer;
            // Release: what the hold read is done before a writer sees the
            // count drop.
            CountOut();
        }

        SharedHold(const SharedHold&) = delete;
        SharedHold& operator=(const SharedHold&) = delete;

    private:
        friend class ListenerListLock;

        void CountOut()
        {
            if (m_shared) {
                m_count.value.fetch_sub(1, std::memory_order_release);
            } else {
                m_count.value.store(m_count.value.load(std::memory_order_relaxed) - 1, std::memory_order_release);
            }
        }

        ListenerListLock& m_lock;
        ReaderCount& m_count;
        bool m_shared;   // the counter of the threads beyond kOwnCounters
        // The hold this thread took before this one, on any lock: the chain
        // tells a nested shared hold from a new one.
        const SharedHold* m_outer;
    };

    class ExclusiveHold {
    public:
        explicit ExclusiveHold(ListenerListLock& lock);
        ~ExclusiveHold();
        ExclusiveHold(const ExclusiveHold&) = delete;
        ExclusiveHold& operator=(const ExclusiveHold&) = delete;

        // This thread holds the lock shared as well: its shared holds go on
        // once this one ends, and must find at the places they read what
        // they can still read.
        bool Nested() const { return m_ownHolds != 0; }

    private:
        void WaitForOtherReaders();

        ListenerListLock& m_lock;
        const uint32_t m_ownHolds;   // this thread's shared holds on the lock
    };

private:
    static uint32_t ThreadCounter()
    {
        const uint32_t counter = t_listenerLockThread.counter;
        return counter != ListenerLockThreadState::kUnassigned ? counter : ClaimCounter();
    }
    static uint32_t ClaimCounter();
    void CountInWithFence(SharedHold& hold);
    // The slow path of a shared hold that met a removal.
    void WaitForWriter(SharedHold& hold);
    // The shared holds on this lock in the chain that ends at `innermost`.
    uint32_t HoldsInChain(const SharedHold* innermost) const;

    // kOwnCounters counters owned by one thread each, then the shared one.
    std::array<ReaderCount, kOwnCounters + 1> m_readers;
    // The exclusive holders that are waiting or working; shared holds that
    // are not nested wait while it is not zero.
    alignas(128) std::atomic<uint32_t> m_writing{0};
    // Raised each time a thread starts waiting for its turn at a nested
    // exclusive hold, before it excuses its holds: a scan of the counters
    // during which it changes saw no consistent picture.
    std::atomic<uint32_t> m_excuseEpoch{0};
    const bool m_lightReaders;   // the process barrier is there
    std::mutex m_writers;        // one exclusive hold that is not nested at a time
    std::mutex m_nestedWriters;  // one nested exclusive hold at a time
};

}  // namespace Zel::internal
