// The class registry: which classes a log names, with which key, version and
// base, which it can create, and which it refuses to write.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LogFields.h"
#include "LogTestSupport.h"
#include "zel/eventlog/internal/LogClassRegistry.h"
#include "zel/events/Events.h"
#include "zel/events/Exceptions.h"
#include "zel/events/WorkdataEvent.h"

namespace Zel {
namespace {

using internal::FindLogClass;
using internal::FindLogClassByKey;
using internal::LogFailure;
using internal::LogRecordWriter;
using internal::LogTypeInfo;

// Holds the registry against a table written out by hand, then tries it from both sides of a log.
// A row is matched to the registry entry at the same index, not looked up by name, so the order of
// the table matters. On the writing side, objects without an entry of their own are written
// between two plain events, and the log is read back to show that it holds just those two. On the
// reading side, stored objects are read back and the run-time class of each is compared with what
// was written.
struct ExpectedClass {
    const char* name;
    uint32_t version;
    const char* base;   // "" for none
    // Whether reading can make an object of the class. The three rows with false, Event,
    // WorkdataEvent and Exception, each serve as the base of other rows.
    bool created;
    // Whether the name also works as a lookup key. Exception is the one row with false: its entry
    // is found by C++ type, while its name as a key gives null.
    bool keyed;
};

// Row i must stand where the registry has entry i. A class added to the registry needs a row at
// the same place here and a higher total in the test below.
constexpr ExpectedClass kClasses[] = {
    {"Event", 0, "", false, true},
    {"ObjectProcessEvent", 1, "Event", true, true},
    {"KirmConversionEvent", 0, "ObjectProcessEvent", true, true},
    {"FilterEvent", 0, "ObjectProcessEvent", true, true},
    {"StitchEvent", 0, "ObjectProcessEvent", true, true},
    {"GeneralWarningEvent", 0, "ObjectProcessEvent", true, true},
    {"ExceptionEvent", 0, "Event", true, true},
    {"TranslationStartEvent", 0, "Event", true, true},
    {"TranslationEndEvent", 0, "Event", true, true},
    {"TranslationProgressEvent", 0, "Event", true, true},
    {"WorkdataEvent", 0, "Event", false, true},
    {"ProducerWorkdata", 0, "WorkdataEvent", true, true},
    {"ConsumerWorkdata", 0, "WorkdataEvent", true, true},
    {"ProcessorWorkdata", 0, "WorkdataEvent", true, true},
    {"ObjectCountsWorkdata", 0, "WorkdataEvent", true, true},
    {"Exception", 1, "", false, false},
    {"GeneralException", 1, "Exception", true, true},
    {"FileException", 0, "Exception", true, true},
    {"KirmException", 0, "Exception", true, true},
    {"CircularReferenceException", 0, "Exception", true, true},
    {"HttpException", 0, "Exception", true, true},
    {"ObjectException", 0, "Exception", true, true},
    {"TranslationFailedException", 0, "Exception", true, true},
    {"OutOfMemoryException", 0, "TranslationFailedException", true, true},
    {"GeomProcessMessage", 0, "", true, true},
    {"GeomProcessMessageSet", 0, "", true, true},
};

TEST(LogClassRegistryTest, HoldsTheClassesOfTheLogWithTheirKeysVersionsAndBases)
{
    const auto types = internal::LogTypes();
    // Stops the test on another total, because the loop below indexes types by the number of rows
    // and would run past the end of a shorter registry.
    ASSERT_EQ(types.size(), 33u);   // 26 classes, then 7 value types and sequences
    for (size_t i = 0; i < std::size(kClasses); ++i) {
        const ExpectedClass& expected = kClasses[i];
        const LogTypeInfo& info = types[i];
        SCOPED_TRACE(expected.name);
        EXPECT_STREQ(info.name, expected.name);
        EXPECT_EQ(info.version, expected.version);
        // The base is an index into this same list. It is checked for kLogType_None first, since
        // that value is no position to read from.
        EXPECT_STREQ(info.base == internal::kLogType_None ? "" : types[info.base].name, expected.base);
        EXPECT_EQ(info.created, expected.created);
        // Compares addresses: the lookup must return this very entry, not an equal copy.
        EXPECT_EQ(FindLogClass(*info.type), &info);
        EXPECT_EQ(FindLogClassByKey(expected.name), expected.keyed ? &info : nullptr);
    }
    // Starts at 26 and ends at 32. These entries are in the list, but a lookup by their own type
    // finds nothing.
    for (size_t i = std::size(kClasses); i < types.size(); ++i) {
        EXPECT_EQ(FindLogClass(*types[i].type), nullptr) << types[i].name;
        // The comparison is false only for i = 32, so the last entry must be the one without class
        // information.
        EXPECT_EQ(types[i].classInfo, i + 1 != types.size()) << types[i].name;   // all but the counts
    }
    // Keys are compared byte for byte.
    EXPECT_EQ(FindLogClassByKey("filterevent"), nullptr);
    // The trailing space counts as part of the key, so the lookup must not trim it.
    EXPECT_EQ(FindLogClassByKey("FilterEvent "), nullptr);
    EXPECT_EQ(FindLogClassByKey(""), nullptr);
}

// A class a host derives from a registered one has no registration of its own.
class HostFilterEvent : public FilterEvent {
public:
    // Keeps the derived class in a copy made through a base pointer. The copy comes from new and
    // belongs to the caller.
    FilterEvent* Clone() const override { return new HostFilterEvent(*this); }
};

TEST(LogClassRegistryTest, ClassesWithoutRegistrationAreNotWritten)
{
    std::vector<std::unique_ptr<Event>> refused;
    refused.push_back(std::make_unique<TranslationCanceledEvent>());
    refused.push_back(std::make_unique<ConfigurationEvent>());
    // Its base is registered, yet it must be refused: the exact run-time class decides, so it is
    // not written as a plain FilterEvent.
    refused.push_back(std::make_unique<HostFilterEvent>());
    // An exception cannot be passed to Write by itself, so each is wrapped in an ExceptionEvent
    // below. That class is registered, so the refusal comes from the exception held inside.
    std::vector<std::unique_ptr<Exception>> exceptions;
    exceptions.push_back(std::make_unique<CancellationException>());
    exceptions.push_back(std::make_unique<NumericConverterException>("size_t", "uint32_t"));
    exceptions.push_back(std::make_unique<SnapshotException>());
    exceptions.push_back(std::make_unique<OnDemandInstallException>(1, u"x"));
    exceptions.push_back(std::make_unique<OnDemandInstallFileException>(1, u"x"));
    exceptions.push_back(std::make_unique<OnDemandInstallRookException>(1, u"x"));
    exceptions.push_back(std::make_unique<OnDemandInstallQuayException>(1, u"x"));
    exceptions.push_back(std::make_unique<OnDemandInstallPayloadException>(1, u"x"));
    for (const auto& exception : exceptions) {
        refused.push_back(std::make_unique<ExceptionEvent>(ExceptionEvent::kEventType_FileError, *exception));
    }

    TranslationStartEvent before;
    TranslationEndEvent after;
    for (const auto& event : refused) {
        SCOPED_TRACE(test::TypeOf(event.get()).name());
        EXPECT_FALSE(LogRecordWriter::CanWrite(*event));
        // Stays empty if Write does not throw, which then fails the comparison below.
        std::optional<LogFailure> failure;
        const std::string bytes = test::WriteLog([&](LogRecordWriter& writer) {
            // The events around the refused one show two things: what was written earlier stays,
            // and the writer still works after the throw.
            writer.Write(&before);
            try {
                writer.Write(event.get());
            } catch (...) {
                // Must run inside the handler, because std::current_exception is null once it has
                // been left.
                failure = internal::ClassifyLogFailure(std::current_exception());
            }
            writer.Write(&after);
        });
        EXPECT_EQ(failure, LogFailure::kUnregisteredClass);
        // Nothing of the refused record is in the log.
        const auto read = test::ReadLog(bytes);
        ASSERT_EQ(read.events.size(), 2u);
        EXPECT_EQ(test::TypeOf(read.events[0].get()), typeid(TranslationStartEvent));
        EXPECT_EQ(test::TypeOf(read.events[1].get()), typeid(TranslationEndEvent));
    }
}

TEST(LogClassRegistryTest, ReadingCreatesTheStoredClass)
{
    // Through its TranslationFailedException and Exception parts.
    OutOfMemoryException memory(TranslationFailedException::kLocation_Producer);
    ExceptionEvent event(ExceptionEvent::kEventType_FileError, memory);
    FilterEvent filter;
    const auto read = test::ReadLog(test::WriteLog({&event, &filter, nullptr}));
    // The null entry takes a place of its own in the log, hence 3 and not 2.
    ASSERT_EQ(read.events.size(), 3u);
    const auto& e = dynamic_cast<const ExceptionEvent&>(*read.events[0]);
    ASSERT_NE(e.ExceptionObject(), nullptr);
    // Compares the most derived class. An object made only as a TranslationFailedException would
    // fail here.
    EXPECT_EQ(test::TypeOf(e.ExceptionObject()), typeid(OutOfMemoryException));
    EXPECT_EQ(test::TypeOf(read.events[1].get()), typeid(FilterEvent));
    EXPECT_EQ(read.events[2], nullptr);   // an absent event
}

}  // namespace
}  // namespace Zel
