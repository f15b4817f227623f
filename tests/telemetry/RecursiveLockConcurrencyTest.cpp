// The analytics client's lock: recursion on one thread, exclusion between
// threads, timed guards that give up, and null locks that guard nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

#include "zel/platform/ProcessMemory.h"
#include "zel/telemetry/client/RecursiveLock.h"

namespace {

using Halvorne::WyxDesktopSDK::RecursiveLock;
using Halvorne::WyxDesktopSDK::RecursiveLockGuard;

// Tries the lock from a thread of its own, because the calling thread would simply recurse if it
// already held it. The guard is gone before get() returns, so a successful try leaves the lock
// free again.
bool TakenElsewhere(RecursiveLock& lock, int32_t timeout)
{
    return std::async(std::launch::async, [&] {
               RecursiveLockGuard guard(&lock, timeout);
               return guard.IsHolding();
           }).get();
}

TEST(RecursiveLockConcurrencyTest, OneThreadTakesItTwiceAndFreesItWithTheLastRelease)
{
    RecursiveLock lock;
    {
        RecursiveLockGuard outer(&lock);
        RecursiveLockGuard inner(&lock);
        EXPECT_TRUE(outer.IsHolding());
        EXPECT_TRUE(inner.IsHolding());
        EXPECT_EQ(lock.Count(), 2);
        EXPECT_EQ(lock.Owner(), Zel::platform::CurrentThreadId());
        // Gives back one level before the scope ends. The count drops from 2 to 1 and outer still
        // keeps other threads out.
        inner.Release();
        EXPECT_EQ(lock.Count(), 1);
        EXPECT_FALSE(TakenElsewhere(lock, 0));
    }
    EXPECT_EQ(lock.Count(), 0);
    // Owner 0 stands for a lock that nobody holds.
    EXPECT_EQ(lock.Owner(), 0u);
    EXPECT_TRUE(TakenElsewhere(lock, 0));
}

TEST(RecursiveLockConcurrencyTest, TimedGuardsGiveUpAndReleaseNothing)
{
    RecursiveLock lock;
    RecursiveLockGuard held(&lock);
    EXPECT_FALSE(TakenElsewhere(lock, 0));
    EXPECT_FALSE(TakenElsewhere(lock, 20));
    EXPECT_EQ(lock.Count(), 1);
    EXPECT_EQ(lock.Owner(), Zel::platform::CurrentThreadId());

    // A release by a thread that holds nothing leaves the holder's count.
    std::thread([&] { lock.Release(); }).join();
    // The join above makes sure that the foreign release is over before the count is read.
    EXPECT_EQ(lock.Count(), 1);
}

TEST(RecursiveLockConcurrencyTest, NullLocksGuardNothing)
{
    RecursiveLockGuard guard(nullptr);
    EXPECT_FALSE(guard.IsHolding());
    // A guard that holds nothing accepts an explicit release.
    guard.Release();
    EXPECT_FALSE(RecursiveLock::Take(nullptr));
    RecursiveLock::Release(nullptr);
}

TEST(RecursiveLockConcurrencyTest, ThreadsTakeTurns)
{
    RecursiveLock lock;
    // A plain int on purpose: if two threads got in together, lost additions could leave the total
    // short.
    int counter = 0;   // guarded by lock only
    std::atomic<int> inside{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 2000; ++i) {
                RecursiveLockGuard outer(&lock);
                // The thread already holds the lock through outer, so this timed guard must
                // succeed however many threads are waiting.
                RecursiveLockGuard inner(&lock, 1000);
                ASSERT_TRUE(inner.IsHolding());
                // fetch_add answers the value before the addition, which is 0 only while no other
                // thread is between here and the fetch_sub.
                EXPECT_EQ(inside.fetch_add(1), 0);
                ++counter;
                inside.fetch_sub(1);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // 8 threads with 2000 rounds each.
    EXPECT_EQ(counter, 16000);
    EXPECT_EQ(lock.Count(), 0);
}

TEST(RecursiveLockConcurrencyTest, HeldWithoutAGuard)
{
    RecursiveLock lock;
    // No guard will undo this, so it needs the matching Release below.
    ASSERT_TRUE(RecursiveLock::Take(&lock, -1));
    EXPECT_FALSE(TakenElsewhere(lock, 0));
    RecursiveLock::Release(&lock);
    EXPECT_TRUE(TakenElsewhere(lock, 0));
}

}  // namespace
