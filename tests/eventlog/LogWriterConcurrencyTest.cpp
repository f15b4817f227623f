// Several threads writing through one listener at once, while another changes
// its mask: every element in the file is whole, and each thread's events keep
// their order.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "LogTestSupport.h"
#include "tests/support/TextHelpers.h"
#include "zel/eventlog/LogDumpEventListener.h"
#include "zel/eventlog/LogXMLReader.h"
#include "zel/events/EventListenerManager.h"
#include "zel/events/FilterEvent.h"

namespace Zel {
namespace {

// Eight threads fire 1000 events each through one manager and one listener into a single log,
// while a ninth thread keeps switching the listener's mask. Once they have all joined and the
// listener is gone, the file is read back and has to hold all 8000 events, those of each thread in
// firing order.
TEST(LogWriterConcurrencyTest, ThreadsWritingAtOnceWriteWholeElements)
{
    constexpr int kThreads = 8;
    constexpr int kEventsPerThread = 1000;
    test::TempFile file;
    const UTF16String path = file.Path16();
    {
        // Declared before the manager, so it is destroyed after it; the enclosing block ends both
        // before the file is read.
        LogDumpEventListener listener(path);
        EventListenerManager events;
        events.AddTranslationEventListener(&listener);
        std::atomic<bool> done{false};
        // Masks that all let severity 3 through.
        std::thread masks([&] {
            while (!done.load()) {
                listener.SetListenEventSeverity(ITranslationEventListener::kListenType_All);
                listener.SetListenEventSeverity(ITranslationEventListener::kListenType_Severities0To3);
            }
        });
        std::vector<std::thread> writers;
        for (int t = 0; t < kThreads; ++t) {
            // t is captured by value because the loop goes on changing it while the threads run.
            writers.emplace_back([&, t] {
                for (int i = 0; i < kEventsPerThread; ++i) {
                    FilterEvent event;
                    event.SetObjectId(UTF8String((std::to_string(t) + ":" + std::to_string(i)).c_str()));
                    events.FireEvent(&event);
                }
            });
        }
        for (std::thread& writer : writers) {
            writer.join();
        }
        // Set only after the writers have joined, so the mask keeps changing during all the
        // writing.
        done = true;
        masks.join();
        events.RemoveTranslationEventListener(&listener);
    }

    LogXMLReader reader;
    EXPECT_TRUE(reader.OpenFile(path));
    ASSERT_EQ(reader.EventCount(), uint64_t{kThreads} * kEventsPerThread);
    std::vector<int> next(kThreads, 0);
    for (uint64_t i = 0; i < reader.EventCount(); ++i) {
        const std::string id = test::Std(dynamic_cast<const FilterEvent&>(*reader.At(i)).ObjectId());
        const int thread = std::stoi(id.substr(0, id.find(':')));
        // With next[3] at 17, only "3:17" is accepted from thread 3, so a lost, doubled or
        // reordered event fails here.
        ASSERT_EQ(id, std::to_string(thread) + ":" + std::to_string(next[thread])) << i;
        ++next[thread];
    }
}

}  // namespace
}  // namespace Zel
