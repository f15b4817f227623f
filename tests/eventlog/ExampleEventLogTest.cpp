// The example host's event log: its translation recorded by the log listener
// beside the host's own listener, read back and counted by class.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "LogTestSupport.h"
#include "examples/EventLogSummary.h"
#include "examples/MemoryTranslation.h"
#include "zel/eventlog/LogDumpEventListener.h"
#include "zel/eventlog/LogXMLReader.h"
#include "zel/events/EventListenerManager.h"

namespace Zel {
namespace {

// Cancels at a chosen percentage, as the example's progress bar does.
class Canceller : public ITranslationEventListener {
public:
    // The limit is a percentage. A limit above 100, such as the 101 used below, lets the
    // translation run to its end.
    explicit Canceller(int cancelAt) : m_cancelAt(cancelAt) {}
    void OnEvent(const WorkdataEvent*) override {}
    void OnEvent(const TranslationEndEvent*) override {}
    void OnEvent(const ObjectProcessEvent*) override {}
    void OnEvent(const ExceptionEvent*) override {}
    void OnEvent(const TranslationCanceledEvent*) override {}
    void OnEvent(const TranslationStartEvent*) override {}
    TranslationProgressEvent::ProgressResponseEnum OnEvent(const TranslationProgressEvent* event) override
    {
        // The comparison includes the limit itself, so a limit of 50 already cancels at exactly 50
        // percent.
        return event->Percentage() >= m_cancelAt ? TranslationProgressEvent::kProgressResponse_Cancel
                                                 : TranslationProgressEvent::kProgressResponse_Continue;
    }

private:
    int m_cancelAt;
};

// Runs one translation with both listeners attached, then opens the log it wrote and returns the
// number of events per class. The temporary file has to outlive both steps.
ZelExample::ClassCounts LoggedTranslation(int cancelAt)
{
    test::TempFile file;
    const UTF16String path = file.Path16();
    {
        // The inner block destroys the log listener before the reader opens the file, so reading
        // starts after the writer is gone.
        Canceller host(cancelAt);
        LogDumpEventListener log(path);
        // Listening to all severities keeps the filter from dropping events that the counts
        // expect.
        log.SetListenEventSeverity(ITranslationEventListener::kListenType_All);
        EventListenerManager events;
        // First, so that it also gets the event on which the host cancels.
        events.AddTranslationEventListener(&log);
        events.AddTranslationEventListener(&host);
        ZelExample::MemoryProducer producer;
        std::ostringstream outline;
        ZelExample::OutlineConsumer consumer(outline);
        ZelExample::Translate(producer, consumer, events);
        // Both listeners are taken out of the manager while all three objects still exist.
        events.RemoveTranslationEventListener(&log);
        events.RemoveTranslationEventListener(&host);
    }
    LogXMLReader reader;
    EXPECT_TRUE(reader.OpenFile(path));
    return ZelExample::CountEventsByClass(reader);
}

TEST(ExampleEventLogTest, CountsTheEventsOfATranslationByClass)
{
    // With the limit out of reach, all five progress events are answered with continue.
    EXPECT_EQ(LoggedTranslation(101), (ZelExample::ClassCounts{
                                          {"TranslationStartEvent", 1},
                                          {"TranslationProgressEvent", 5},
                                          {"TranslationEndEvent", 1},
                                      }));
}

TEST(ExampleEventLogTest, ACancellationIsNotInTheLog)
{
    // The first two progress events lie below 50 percent; the third makes the host cancel and is
    // still logged, as the log is registered first. The end event is written even so, while no
    // TranslationCanceledEvent is counted.
    EXPECT_EQ(LoggedTranslation(50), (ZelExample::ClassCounts{
                                         {"TranslationStartEvent", 1},
                                         {"TranslationProgressEvent", 3},
                                         {"TranslationEndEvent", 1},
                                     }));
}

}  // namespace
}  // namespace Zel
