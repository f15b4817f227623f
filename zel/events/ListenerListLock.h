// The reader-writer lock of a listener manager's list.
//
// Deliveries and adds take it shared, removals exclusively. The shared side
// is on every FireEvent, from any number of threads at once, so it must not
// make those threads meet on one cache line: each thread counts itself in one
// of a fixed set of padded reader counters, and a removal raises a flag and
// waits until every counter has drained:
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
// waits; taking it exclusively while holding it shared deadlocks.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>

namespace Zel::internal {

class ListenerListLock {
    struct alignas(128) ReaderCount {
        std::atomic<uint32_t> value{0};
    };

public:
    ListenerListLock() = default;
    ListenerListLock(const ListenerListLock&) = delete;
    ListenerListLock& operator=(const ListenerListLock&) = delete;

    class SharedHold {
    public:
        explicit SharedHold(ListenerListLock& lock);
        ~SharedHold();
        SharedHold(const SharedHold&) = delete;
        SharedHold& operator=(const SharedHold&) = delete;

    private:
        friend class ListenerListLock;
        ListenerListLock& m_lock;
        ReaderCount& m_count;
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

    private:
        ListenerListLock& m_lock;
    };

private:
    static constexpr size_t kReaderCounts = 16;

    bool HeldSharedByThisThread(const SharedHold* innermost) const;
    void ReleaseShared(ReaderCount& count);

    std::array<ReaderCount, kReaderCounts> m_readers;
    alignas(128) std::atomic<uint32_t> m_writing{0};
    std::mutex m_writers;   // one removal at a time
};

}  // namespace Zel::internal
