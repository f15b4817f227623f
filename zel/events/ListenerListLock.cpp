#include "zel/events/ListenerListLock.h"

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
        if (HeldSharedByThisThread(hold.m_outer)) {
            return;
        }
        hold.CountOut();
        m_writing.wait(1, std::memory_order_acquire);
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

bool ListenerListLock::HeldSharedByThisThread(const SharedHold* innermost) const
{
    for (const SharedHold* hold = innermost; hold != nullptr; hold = hold->m_outer) {
        if (&hold->m_lock == this) {
            return true;
        }
    }
    return false;
}

ListenerListLock::ExclusiveHold::ExclusiveHold(ListenerListLock& lock) : m_lock(lock)
{
    m_lock.m_writers.lock();
    m_lock.m_writing.store(1, std::memory_order_seq_cst);
    platform::ProcessBarrier();
    // Removals are rare and deliveries short: poll, backing off from
    // yielding to sleeping while a delivery takes long.
    for (ReaderCount& count : m_lock.m_readers) {
        for (int round = 0; count.value.load(std::memory_order_acquire) != 0; ++round) {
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
    m_lock.m_writing.store(0, std::memory_order_release);
    m_lock.m_writing.notify_all();
    m_lock.m_writers.unlock();
}

}  // namespace Zel::internal
