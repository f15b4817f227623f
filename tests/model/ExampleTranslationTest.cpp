// The example's translation run through the library: the in-memory producer
// and the outline consumer connected by the host routine, with a listener on
// the event manager. The outline text, with each object's change key, is
// checked to the byte, and so are the events, the cancellation and what the
// producer still holds afterwards.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "examples/MemoryTranslation.h"
#include "zel/events/EventListenerManager.h"
#include "zel/events/ITranslationEventListener.h"

namespace Zel::test {
namespace {

// Records the translation's events as short texts ("start", "40", "end") and
// cancels at a chosen percentage.
class RecordingListener : public ITranslationEventListener {
public:
    explicit RecordingListener(int cancelAt = 101) : m_cancelAt(cancelAt) {}

    ListenTypeEnum ListenEventSeverity() const override { return kListenType_All; }
    void OnEvent(const TranslationStartEvent*) override { events.push_back("start"); }
    void OnEvent(const TranslationEndEvent*) override { events.push_back("end"); }
    void OnEvent(const TranslationCanceledEvent*) override { events.push_back("cancelled"); }
    void OnEvent(const WorkdataEvent*) override { events.push_back("workdata"); }
    void OnEvent(const ObjectProcessEvent*) override { events.push_back("object"); }
    void OnEvent(const ExceptionEvent*) override { events.push_back("exception"); }
    TranslationProgressEvent::ProgressResponseEnum OnEvent(const TranslationProgressEvent* event) override
    {
        events.push_back(std::to_string(event->Percentage()));
        return event->Percentage() >= m_cancelAt ? TranslationProgressEvent::kProgressResponse_Cancel
                                                 : TranslationProgressEvent::kProgressResponse_Continue;
    }

    std::vector<std::string> events;

private:
    int m_cancelAt;
};

// Registers the listener for one translation and removes it before it dies.
class Translation {
public:
    explicit Translation(RecordingListener& listener) : m_listener(listener)
    {
        m_events.AddTranslationEventListener(&m_listener);
    }
    ~Translation() { m_events.RemoveTranslationEventListener(&m_listener); }

    ZelExample::TranslationResult Run(IConsumer& consumer)
    {
        return ZelExample::Translate(producer, consumer, m_events);
    }

    ZelExample::MemoryProducer producer;

private:
    RecordingListener& m_listener;
    EventListenerManager m_events;
};

// Each object's change key: the SHA-1 (computed independently) of its
// lower-cased label, then its three units ("#" when not specified), and for
// the instance no transform (it has none) and its visibility.
const std::string kFileKey = "0AB7074FF3B89156417D001F0E96B873A02F2D07";      // "bracket###"
const std::string kPlateKey = "2263BFE655B68ADE9B0D88C41A94BA5254F2CF46";     // "plate14#14"
const std::string kFlangeKey = "BCBE86AC9578FE8AD934BADCF6FCF93EAB97986C";    // "flange \xC3\x98" "4014#14"
const std::string kAssemblyKey = "3112C36D88256FFD1A2410DBCDA06D36E52D2046";  // "bracket assembly###"
const std::string kInstanceKey = "F4761853665BB5C15960EDE461586CF2ADFB9FB6";  // "flange \xC3\x98" "40:1###1"

class BareConsumer : public IConsumer {
public:
    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
};

TEST(ExampleTranslation, WritesTheOutlineOfTheWholeModel)
{
    RecordingListener listener;
    Translation translation(listener);
    std::ostringstream text;
    ZelExample::OutlineConsumer consumer(text);

    const ZelExample::TranslationResult result = translation.Run(consumer);

    EXPECT_EQ(text.str(),
              kFileKey + "  File \"Bracket\" [bracket.zmod], 3 children\n" +
              kPlateKey + "    Part \"Plate\" [part-1], unit Millimeter\n" +
              kFlangeKey + "    Part \"Flange \xC3\x98" "40\" [part-2], unit Millimeter\n" +
              kAssemblyKey + "    Assembly \"Bracket assembly\" [asm-1]\n" +
              kInstanceKey + "      Instance \"Flange \xC3\x98" "40:1\" [inst-1], visible\n");
    EXPECT_EQ(result.delivered, 5u);
    EXPECT_EQ(result.written, 5u);
    EXPECT_FALSE(result.cancelled);
    EXPECT_EQ(listener.events, (std::vector<std::string>{"start", "20", "40", "60", "80", "100", "end"}));
    // The host disposed of every object once it was done with it.
    EXPECT_EQ(translation.producer.HeldCount(), 0u);

    IdSet extensions;
    EXPECT_EQ(static_cast<IConsumer&>(consumer).SupportedExtensions(extensions), kIsValueSpecified_Yes);
    EXPECT_EQ(extensions.Size(), 1u);
}

TEST(ExampleTranslation, CancelsInOrderWhenTheListenerAsks)
{
    RecordingListener listener(50);
    Translation translation(listener);
    std::ostringstream text;
    ZelExample::OutlineConsumer consumer(text);

    const ZelExample::TranslationResult result = translation.Run(consumer);

    // The third object reaches 60 %: the listener cancels after it.
    EXPECT_EQ(text.str(),
              kFileKey + "  File \"Bracket\" [bracket.zmod], 3 children\n" +
              kPlateKey + "    Part \"Plate\" [part-1], unit Millimeter\n" +
              kFlangeKey + "    Part \"Flange \xC3\x98" "40\" [part-2], unit Millimeter\n");
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(result.delivered, 3u);
    EXPECT_EQ(listener.events, (std::vector<std::string>{"start", "20", "40", "60", "cancelled", "end"}));
    // Only the first part was finished and disposed; the rest stays with the
    // producer, which frees it itself.
    EXPECT_EQ(translation.producer.HeldCount(), 4u);
}

TEST(ExampleTranslation, AConsumerThatHandlesNothingAnswersOneToEveryObject)
{
    RecordingListener listener;
    Translation translation(listener);
    BareConsumer consumer;

    const ZelExample::TranslationResult result = translation.Run(consumer);

    EXPECT_EQ(result.delivered, 5u);
    EXPECT_EQ(result.written, 0u);
    EXPECT_FALSE(result.cancelled);
}

}  // namespace
}  // namespace Zel::test
