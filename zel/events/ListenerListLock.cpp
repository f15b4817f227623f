#include "zel/events/ListenerListLock.h"

namespace Zel::internal {

namespace {

constexpr uint32_t kUnassigned = UINT32_MAX;

// What a thread keeps about its shared holds: the reader counter it uses on
// every lock, and the innermost hold it has taken.
struct ThreadHolds {
    uint32_t counter = kUnassigned;
    const ListenerListLock::SharedHold* innermost = nullptr;
};

ThreadHolds& ThisThread()
{
    thread_local ThreadHolds holds;
    return holds;
}

// Threads get counters in the order in which they first take a lock, so that
// up to kReaderCounts threads never share one.
uint32_t NextCounter()
{
    static constinit std::atomic<uint32_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

ListenerListLock::SharedHold::SharedHold(ListenerListLock& lock)
    : m_lock(lock),
      m_count([&lock]() -> ReaderCount& {
          ThreadHolds& holds = ThisThread();
          if (holds.counter == kUnassigned) {
              holds.counter = NextCounter() % kReaderCounts;
          }
          return lock.m_readers[holds.counter];
      }()),
      m_outer(ThisThread().innermost)
{
    for (;;) {
        // Counting in before looking at the flag (both sequentially
        // consistent) pairs with the writer raising the flag before it reads
        // the counts: one of the two always sees the other.
        m_count.value.fetch_add(1, std::memory_order_seq_cst);
        if (m_lock.m_writing.load(std::memory_order_seq_cst) == 0) {
            break;
        }
        // The waiting writer cannot pass a hold this thread already has, so a
        // nested hold may go ahead; backing off would deadlock.
        if (m_lock.HeldSharedByThisThread(m_outer)) {
            break;
        }
        m_lock.ReleaseShared(m_count);
        m_lock.m_writing.wait(1, std::memory_order_seq_cst);
    }
    ThisThread().innermost = this;
}

ListenerListLock::SharedHold::~SharedHold()
{
    ThisThread().innermost = m_outer;
    m_lock.ReleaseShared(m_count);
}

bool ListenerListLock::HeldSharedByThisThread(const SharedHold* innermost) const
{
    for (const SharedHold* hold = innermost; hold != nullptr; hold = hold->m_outer) {
        if (&hold->m_lock == this) {
            return true;
        }
    }
    return false;
}

void ListenerListLock::ReleaseShared(ReaderCount& count)
{
    if (count.value.fetch_sub(1, std::memory_order_seq_cst) == 1 &&
        m_writing.load(std::memory_order_seq_cst) != 0) {
        count.value.notify_all();
    }
}

ListenerListLock::ExclusiveHold::ExclusiveHold(ListenerListLock& lock) : m_lock(lock)
{
    m_lock.m_writers.lock();
    m_lock.m_writing.store(1, std::memory_order_seq_cst);
    for (ReaderCount& count : m_lock.m_readers) {
        for (uint32_t seen = count.value.load(std::memory_order_seq_cst); seen != 0;
             seen = count.value.load(std::memory_order_seq_cst)) {
            count.value.wait(seen, std::memory_order_seq_cst);
        }
    }
}

ListenerListLock::ExclusiveHold::~ExclusiveHold()
{
    m_lock.m_writing.store(0, std::memory_order_seq_cst);
    m_lock.m_writing.notify_all();
    m_lock.m_writers.unlock();
}

}  // namespace Zel::internal
