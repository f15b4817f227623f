// The assertion switch and the recursive assertion mutex.
#include "zel/core/AssertOption.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

TEST(AssertOption, StaysSwitchedOff)
{
    EXPECT_FALSE(Zel::AssertOption::IsAssertEnabled());
    // SetAssert(true) does not change what IsAssertEnabled answers: it is false before the call
    // and still false after it.
    Zel::AssertOption::SetAssert(true);
    EXPECT_FALSE(Zel::AssertOption::IsAssertEnabled());
}

TEST(AssertMutexLockGuard, IsRecursiveAndExcludesOtherThreads)
{
    std::atomic<bool> otherHolds{false};
    std::thread other;
    {
        AssertMutexLockGuard outer;
        AssertMutexLockGuard inner;  // the same thread takes it again
        other = std::thread([&] {
            AssertMutexLockGuard lock;
            otherHolds = true;
        });
        // Gives the other thread time to reach the mutex; without the pause the flag could be
        // false merely because that thread had not started.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_FALSE(otherHolds.load());
    }
    // Joining must wait until both guards are gone, since joining inside the block would deadlock
    // on the mutex.
    other.join();
    EXPECT_TRUE(otherHolds.load());
}

}  // namespace
