// The checks that every event class passes, run over one table of all of
// them: severity, Clone keeping the class and the data, Message with and
// without a provider, and the event-log pair.
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "tests/events/EventTestSupport.h"
#include "tests/support/RecordingMessageProvider.h"
#include "zel/events/Events.h"
#include "zel/events/Exceptions.h"

namespace Zel::test {
namespace {

// Describes each event class by one or more rows and runs the same checks over all rows, so a new
// class or state is covered by adding a row to AllEventCases. A row holds a factory and the
// expected class, log name, severity and text source. The tests call the factory for a fresh
// event, then clone it, ask it for its message with and without a RecordingMessageProvider, and
// log it. Exactly one of overload and ownText is set in a row, and the checks rely on that.
struct EventCase {
    const char* name;
    // Makes a new event on each call, so no test sees changes made to another's event.
    std::function<std::unique_ptr<Event>()> make;
    // A reference member makes rows copyable but not assignable, so the table can be built from a
    // list but not sorted or overwritten in place.
    const std::type_info& type;
    const char16_t* logName;   // the name of its event-log pair
    Event::EventSeverityEnum severity;
    // The provider overload Message asks; null when the event words its own
    // text (ownText) or has none.
    const char* overload;
    // Must not be null where overload is null, even for an event with no text: such rows use an
    // empty string, since the provider test compares against this pointer directly.
    const char16_t* ownText;
};

// E needs a default constructor; fill then sets up the new object. It is captured by value because
// the returned factory outlives this call.
template <class E, class Fill>
std::function<std::unique_ptr<Event>()> Maker(Fill fill)
{
    return [fill] {
        auto event = std::make_unique<E>();
        fill(*event);
        return std::unique_ptr<Event>(std::move(event));
    };
}

// Passing a fill that does nothing selects the overload above, so plain rows share the same path.
template <class E>
std::function<std::unique_ptr<Event>()> Maker()
{
    return Maker<E>([](E&) {});
}

std::vector<EventCase> AllEventCases()
{
    // Takes a plain number so that rows can name results by value. The severity follows from the
    // result: the rows expect 0 to give Information, 4 Warning and 7 Error.
    const auto stitch = [](int result) {
        return Maker<StitchEvent>(
            [result](StitchEvent& e) { e.SetStitchResult(static_cast<StitchEvent::StitchResultEnum>(result)); });
    };
    // Several classes appear more than once because severity or text depends on their state.
    // KirmConversionEvent, for example, is Information by default and Error once that severity has
    // been set.
    return {
        {"start", Maker<TranslationStartEvent>(), typeid(TranslationStartEvent), u"class Zel::TranslationStartEvent",
         Event::kEventSeverity_Information, "TranslationStartEvent", nullptr},
        {"end", Maker<TranslationEndEvent>(), typeid(TranslationEndEvent), u"class Zel::TranslationEndEvent",
         Event::kEventSeverity_Information, "TranslationEndEvent", nullptr},
        {"progress", [] { return std::make_unique<TranslationProgressEvent>(55, "faces"); },
         typeid(TranslationProgressEvent), u"class Zel::TranslationProgressEvent", Event::kEventSeverity_Information,
         "TranslationProgressEvent", nullptr},
        {"canceled", Maker<TranslationCanceledEvent>(), typeid(TranslationCanceledEvent),
         u"class Zel::TranslationCanceledEvent", Event::kEventSeverity_Information, nullptr, u""},
        {"exception",
         [] { return std::make_unique<ExceptionEvent>(ExceptionEvent::kEventType_FileError, GeneralException("x")); },
         typeid(ExceptionEvent), u"class Zel::ExceptionEvent", Event::kEventSeverity_Exception, "ExceptionEvent",
         nullptr},
        {"exception, default", Maker<ExceptionEvent>(), typeid(ExceptionEvent), u"class Zel::ExceptionEvent",
         Event::kEventSeverity_Exception, "ExceptionEvent", nullptr},
        {"kirm", Maker<KirmConversionEvent>(), typeid(KirmConversionEvent), u"class Zel::KirmConversionEvent",
         Event::kEventSeverity_Information, "KirmConversionEvent", nullptr},
        {"kirm, own severity 1",
         Maker<KirmConversionEvent>([](KirmConversionEvent& e) { e.SetEventSeverity(Event::kEventSeverity_Error); }),
         typeid(KirmConversionEvent), u"class Zel::KirmConversionEvent", Event::kEventSeverity_Error,
         "KirmConversionEvent", nullptr},
        {"filter", Maker<FilterEvent>(), typeid(FilterEvent), u"class Zel::FilterEvent",
         Event::kEventSeverity_Information, nullptr, u"Invisible objects are filtered in the producer: No."},
        {"filter, set severity 4",
         Maker<FilterEvent>([](FilterEvent& e) { e.SetEventSeverity(Event::kEventSeverity_Verbose); }),
         typeid(FilterEvent), u"class Zel::FilterEvent", Event::kEventSeverity_Verbose, nullptr,
         u"Invisible objects are filtered in the producer: No."},
        {"stitch 0", stitch(0), typeid(StitchEvent), u"class Zel::StitchEvent", Event::kEventSeverity_Information,
         "StitchEvent", nullptr},
        {"stitch 4", stitch(4), typeid(StitchEvent), u"class Zel::StitchEvent", Event::kEventSeverity_Warning,
         "StitchEvent", nullptr},
        {"stitch 7", stitch(7), typeid(StitchEvent), u"class Zel::StitchEvent", Event::kEventSeverity_Error,
         "StitchEvent", nullptr},
        {"warning, default", Maker<GeneralWarningEvent>(), typeid(GeneralWarningEvent),
         u"class Zel::GeneralWarningEvent", Event::kEventSeverity_Information, nullptr, u""},
        {"warning", [] { return std::make_unique<GeneralWarningEvent>(kComponentRole_Unspecified, u"w\u00e4rn"); },
         typeid(GeneralWarningEvent), u"class Zel::GeneralWarningEvent", Event::kEventSeverity_Warning, nullptr,
         u"w\u00e4rn"},
        {"configuration", Maker<ConfigurationEvent>(), typeid(ConfigurationEvent), u"class Zel::ConfigurationEvent",
         Event::kEventSeverity_Information, nullptr, u"Configuration  in file:  is out of date and needs update"},
    };
}

class EventClassTable : public ::testing::Test {
protected:
    // The framework makes a new fixture object for each test, so the table is rebuilt every time.
    const std::vector<EventCase> cases = AllEventCases();
};

TEST_F(EventClassTable, SeverityPerClass)
{
    for (const auto& c : cases) {
        const auto event = c.make();
        EXPECT_EQ(TypeOf(*event), c.type) << c.name;
        EXPECT_EQ(event->EventSeverity(), c.severity) << c.name;
    }
}

TEST_F(EventClassTable, CloneKeepsTheClassSeverityAndText)
{
    // One provider can serve all rows here, because only the texts are compared and its list of
    // calls is not looked at.
    RecordingMessageProvider provider;
    for (const auto& c : cases) {
        const auto event = c.make();
        const std::unique_ptr<Event> clone(event->Clone());
        ASSERT_NE(clone, nullptr) << c.name;
        // Clone must return a second object; returning the event itself would also make both
        // unique_ptrs delete it.
        EXPECT_NE(clone.get(), event.get()) << c.name;
        EXPECT_EQ(TypeOf(*clone), c.type) << c.name;
        EXPECT_EQ(clone->EventSeverity(), c.severity) << c.name;
        // Asking both objects through the same provider compares their data as far as it shows in
        // the text.
        EXPECT_EQ(U16(clone->Message(&provider)), U16(event->Message(&provider))) << c.name;
    }
}

TEST_F(EventClassTable, MessageWithoutAProviderIsEmptyOrTheEventsOwnText)
{
    for (const auto& c : cases) {
        // Rows that depend on a provider have no text of their own and must give an empty message
        // without one, not a failure.
        const std::u16string expected = c.ownText ? c.ownText : u"";
        EXPECT_EQ(U16(c.make()->Message(nullptr)), expected) << c.name;
    }
}

TEST_F(EventClassTable, MessageWithAProviderAsksTheOverloadOfTheClassOrNobody)
{
    for (const auto& c : cases) {
        RecordingMessageProvider provider;
        // One overload gets a prepared answer, to show that the provider's reply is passed
        // through. The others answer with their own name, as the expected text further down
        // assumes.
        provider.SetAnswer("TranslationProgressEvent", u"40 %");
        const auto event = c.make();
        const std::u16string text = U16(event->Message(&provider));
        // These events word their own text, so a provider must be neither asked nor allowed to
        // change the result.
        if (!c.overload) {
            EXPECT_TRUE(provider.Calls().empty()) << c.name;
            EXPECT_EQ(text, c.ownText) << c.name;
            continue;
        }
        // Stops the test when the count is wrong, since the lines after it read the first call.
        ASSERT_EQ(provider.Calls().size(), 1u) << c.name;
        EXPECT_EQ(provider.Calls()[0].overload, c.overload) << c.name;
        // The provider is handed the event itself, as its own class.
        EXPECT_EQ(provider.Calls()[0].object, dynamic_cast<const void*>(event.get())) << c.name;
        const std::u16string expected =
            std::string(c.overload) == "TranslationProgressEvent" ? u"40 %" : U16(UTF16String(UTF8String(c.overload)));
        EXPECT_EQ(text, expected) << c.name;
    }
}

TEST_F(EventClassTable, EventLogAppendsTheRunTimeClassNameAndTheText)
{
    for (const auto& c : cases) {
        RecordingMessageProvider provider;
        const auto event = c.make();
        NameValuePairSetW pairs;
        // A pair present beforehand shows that EventLog appends and does not clear the set.
        pairs.Add(u"kept", u"1");

        EXPECT_EQ(event->EventLog(pairs, &provider), kIsValueSpecified_Yes) << c.name;
        // The same event is logged twice, with and without a provider. One pair from before plus
        // these two makes the three counted next.
        EXPECT_EQ(event->EventLog(pairs, nullptr), kIsValueSpecified_Yes) << c.name;

        ASSERT_EQ(pairs.Size(), 3u) << c.name;
        EXPECT_EQ(PairAt(pairs, 0), (Pair{u"kept", u"1"})) << c.name;
        EXPECT_EQ(PairAt(pairs, 1), (Pair{c.logName, U16(event->Message(&provider))})) << c.name;
        // Without a provider the name stays the same and only the text changes, to empty or to the
        // event's own words.
        EXPECT_EQ(PairAt(pairs, 2), (Pair{c.logName, U16(event->Message(nullptr))})) << c.name;
    }
}

}   // namespace
}   // namespace Zel::test
