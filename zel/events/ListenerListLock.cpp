#include "zel/events/internal/ListenerListLock.h"

#include <chrono>
#include <thread>

#include "zel/platform/ProcessBarrier.h"

namespace Zel::internal {

__attribute__((tls_model("initial-exec"))) constinit thread_local ListenerLockThreadState t_listenerLockThread;

namespace {

constexpr uint32_t kUnassigned = ListenerLockThreadState::kUnassigned;

// Which counters are owned by a running thread, one bit each.
constinit std::atomic<uint64_t> g_ownedCounters{0};
static_assert(ListenerListLock::kOwnCounters == 64, "one bit of g_ownedCounters per counter");

// Gives a thread's own counter back when the thread ends; it holds no lock
// then, so every lock's count for it is zero. Touched only when the counter
// is claimed, so that the holds never pay for its destructor. Should the
// ending thread fire again (from a later thread-exit destructor), it counts
// on the shared counter.
struct CounterLease {
    uint32_t counter = kUnassigned;

    ~CounterLease()
    {
        if (counter < ListenerListLock::kOwnCounters) {
            t_listenerLockThread.counter = ListenerListLock::kOwnCounters;
            g_ownedCounters.fetch_and(~(uint64_t{1} << counter), std::memory_order_release);
        }
    }
};

thread_local CounterLease t_lease;

}  // namespace

uint32_t ListenerListLock::ClaimCounter()
{
    uint32_t counter = kOwnCounters;
    uint64_t owned = g_ownedCounters.load(std::memory_order_relaxed);
    while (owned != ~uint64_t{0}) {
        const uint32_t free = static_cast<uint32_t>(__builtin_ctzll(~owned));
        if (g_ownedCounters.compare_exchange_weak(owned, owned | (uint64_t{1} << free), std::memory_order_acquire,
                                                  std::memory_order_relaxed)) {
            t_lease.counter = free;
            counter = free;
            break;
        }
    }
    t_listenerLockThread.counter = counter;
    return counter;
}

ListenerListLock::ListenerListLock() : m_lightReaders(platform::ProcessBarrierAvailable()) {}

void ListenerListLock::CountInWithFence(SharedHold& hold)
{
    if (hold.m_shared) {
        hold.m_count.value.fetch_add(1, std::memory_order_seq_cst);
    } else {
        hold.m_count.value.store(hold.m_count.value.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
        std::atomic_thread_fence(std::memory_order_seq_cst);
    }
}

void ListenerListLock::WaitForWriter(SharedHold& hold)
{
    for (;;) {
        // The waiting writer cannot pass a hold this thread already has, so a
        // nested hold may go ahead; backing off would deadlock.
        if (HoldsInChain(hold.m_outer) != 0) {
            return;
        }
        hold.CountOut();
        for (uint32_t writing; (writing = m_writing.load(std::memory_order_acquire)) != 0;) {
            m_writing.wait(writing, std::memory_order_acquire);
        }
        if (hold.m_shared || !m_lightReaders) {
            CountInWithFence(hold);
        } else {
            hold.m_count.value.store(hold.m_count.value.load(std::memory_order_relaxed) + 1,
                                     std::memory_order_relaxed);
            std::atomic_signal_fence(std::memory_order_seq_cst);
        }
        if (m_writing.load(std::memory_order_acquire) == 0) {
            return;
        }
    }
}

uint32_t ListenerListLock::HoldsInChain(const SharedHold* innermost) const
{
    uint32_t holds = 0;
    for (const SharedHold* hold = innermost; hold != nullptr; hold = hold->m_outer) {
        holds += &hold->m_lock == this ? 1 : 0;
    }
    return holds;
}

ListenerListLock::ExclusiveHold::ExclusiveHold(ListenerListLock& lock)
    : m_lock(lock), m_ownHolds(lock.HoldsInChain(static_cast<const SharedHold*>(t_listenerLockThread.innermost)))
{
    if (m_ownHolds == 0) {
        m_lock.m_writers.lock();
    } else {
        // While it waits for its turn this thread reads nothing, so the
        // nested writer ahead of it need not wait for its holds (they would
        // wait for that writer in turn). The epoch moves first, so that a
        // scan which sees the excuse also sees the epoch move.
        m_lock.m_excuseEpoch.fetch_add(1, std::memory_order_seq_cst);
        m_lock.m_readers[t_listenerLockThread.counter].excused.fetch_add(m_ownHolds, std::memory_order_seq_cst);
        m_lock.m_nestedWriters.lock();
    }
    m_lock.m_writing.fetch_add(1, std::memory_order_seq_cst);
    platform::ProcessBarrier();
    WaitForOtherReaders();
}

void ListenerListLock::ExclusiveHold::WaitForOtherReaders()
{
    // The counters are waited for in turn: one that has drained stays so, as
    // a hold that is not nested backs off before it reads and a nested one
    // needs a hold that is counted already. A nested writer waits instead
    // until a counter keeps only excused holds: their threads are this one or
    // wait for their turn after it, and read nothing until it is done. On the
    // counter shared beyond kOwnCounters, a thread that excuses itself
    // between the two loads could make the sums match while the holds of
    // another thread still run; the epoch tells.
    const bool nested = Nested();
    for (ReaderCount& count : m_lock.m_readers) {
        for (int round = 0;; ++round) {
            const uint32_t epoch = nested ? m_lock.m_excuseEpoch.load(std::memory_order_acquire) : 0;
            const uint32_t value = count.value.load(std::memory_order_acquire);
            if (!nested ? value == 0
                        : value == count.excused.load(std::memory_order_acquire) &&
                              epoch == m_lock.m_excuseEpoch.load(std::memory_order_acquire)) {
                break;
            }
            // Removals are rare and deliveries short: poll, backing off from
            // yielding to sleeping while a delivery takes long.
            if (round < 200) {
                std::this_thread::yield();
            } else {
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            }
        }
    }
}

ListenerListLock::ExclusiveHold::~ExclusiveHold()
{
    m_lock.m_writing.fetch_sub(1, std::memory_order_release);
    m_lock.m_writing.notify_all();
    if (m_ownHolds == 0) {
        m_lock.m_writers.unlock();
    } else {
        // Counted again before the next nested writer may start its scan.
        m_lock.m_readers[t_listenerLockThread.counter].excused.fetch_sub(m_ownHolds, std::memory_order_release);
        m_lock.m_nestedWriters.unlock();
    }
}

}  // namespace Zel::internal
