// Tracked events sent from several threads while the core library is still
// being loaded: one thread loads, the others wait for it and then send, and
// no send reaches a library that initialization did not keep.
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "tests/telemetry/AnalyticsTestSupport.h"
#include "zel/telemetry/client/Commands.h"
#include "zel/telemetry/client/MessageSender.h"

namespace {

using namespace Halvorne::WyxDesktopSDK;
using client_test::AnalyticsWorld;
using client_test::RunInOwnProcess;

constexpr int kThreads = 6;
constexpr int kEventsPerThread = 20;

// Sends from every thread at once; answers how many sends answered
// `expected`.
int SendAtOnce(int32_t expected)
{
    // Holds every thread until all have built their events, so the first sends meet while the
    // library is not loaded yet.
    std::latch start(kThreads);
    std::atomic<int> matching{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is copied because the loop goes on changing it. The latch and the
        // counter may be references, as all threads are joined before this function returns.
        threads.emplace_back([&start, &matching, expected, t] {
            Facet::Core event;
            event.SetField("type", MakeJsonString("C"));
            event.SetField("thread", MakeJsonNumber(t));
            start.arrive_and_wait();
            for (int i = 0; i < kEventsPerThread; ++i) {
                // The event belongs to this thread alone, so only the client's own state is shared
                // between the sends.
                if (TrackEvent(JsonText("session"), event, nullptr) == expected) {
                    matching.fetch_add(1);
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    return matching.load();
}

TEST(TrackEventConcurrencyTest, FirstLoadIsSharedByConcurrentSends)
{
    RunInOwnProcess([] {
        AnalyticsWorld world;
        world.Install("core-4", world.ExecutableFolder());
        // The delay keeps initialization running long enough for the other threads to arrive
        // during it.
        world.SetBehaviour("* initdelay 100\n");
        // 6 threads with 20 events each make 120 sends, and each has to succeed, including those
        // that arrived during the load.
        EXPECT_EQ(SendAtOnce(0), kThreads * kEventsPerThread);
        EXPECT_EQ(world.Entries("InitializeEx").size(), 1u);
        const auto sent = world.Entries("ProcessMessage");
        EXPECT_EQ(sent.size(), static_cast<size_t>(kThreads * kEventsPerThread));
        // As many releases as messages, so concurrent sends leave no reply unreleased.
        EXPECT_EQ(world.Entries("FreeMessage").size(), sent.size());
        for (const auto& record : sent) {
            JsonDocument payload;
            // A payload mixed from two threads would be likely to fail here or at the session
            // check below.
            ASSERT_TRUE(ParseJson(payload, JsonText(record.payload))) << record.payload;
            EXPECT_EQ(payload.Member("session_id").Text(), JsonText("session"));
        }
    });
}

TEST(TrackEventConcurrencyTest, LibraryReleasedAtOnceIsNeverCalled)
{
    RunInOwnProcess([] {
        AnalyticsWorld world;
        world.Install("core-4", world.ExecutableFolder());
        // Initialization itself now answers 12, and every send passes that result on, whether it
        // waited for the load or came later.
        world.SetBehaviour("* initdelay 100\n* init 12\n");
        EXPECT_EQ(SendAtOnce(12), kThreads * kEventsPerThread);
        // The failed load is remembered: 120 sends lead to a single attempt.
        EXPECT_EQ(world.Entries("InitializeEx").size(), 1u);
        EXPECT_TRUE(world.Entries("ProcessMessage").empty());
        // The library is finalized once even though its initialization failed.
        EXPECT_EQ(world.Entries("Finalize").size(), 1u);
    });
}

}  // namespace
