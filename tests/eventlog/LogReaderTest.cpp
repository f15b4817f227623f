// The log reader on whole logs, logs still being written, damaged logs and
// files that are no logs: it keeps every event before the first element that
// is not a whole record, and counts tell what it read.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "LogFields.h"
#include "LogTestSupport.h"
#include "tests/support/TextHelpers.h"
#include "zel/eventlog/LogXMLDumper.h"
#include "zel/eventlog/LogXMLReader.h"
#include "zel/events/Events.h"
#include "zel/events/Exceptions.h"
#include "zel/events/WorkdataEvent.h"

namespace Zel {
namespace {

using test::TempFile;

// Writes five events to a temporary file with the real dumper, then reads that log whole, cut
// short or edited. A reader gathers events over several OpenFile calls, so the tests compare its
// count with a running total. OpenFile returns true for damaged and missing files as well, which
// leaves EventCount to tell how much was read. Events are compared through the text of their
// stored fields, because each reading makes new objects.
struct SampleLog {
    SampleLog()
    {
        filter.SetObjectId("f-1");
        // Start and end lie one second apart, so a reader that swapped them would be noticed.
        filter.SetStartTime(Time(test::CalendarFields(2024, 5, 6, 7, 8, 9)));
        filter.SetEndTime(Time(test::CalendarFields(2024, 5, 6, 7, 8, 10)));
        counts.SetComponentName("Counter");
        counts.SetCountingResult("IBrep", 7);
        // Local on purpose: it is destroyed when the constructor ends, before a test reads the
        // file. As a member it would still be open then, and the cases below rely on a log that
        // ends with its end tag.
        LogXMLDumper dumper;
        EXPECT_TRUE(dumper.OpenFile(file.Path16()));
        for (const Event* event : Events()) {
            dumper.Write(event);
        }
    }

    // The pointers lead into this object and are valid only while it lives. The damaged logs rely
    // on this order, with the FilterEvent second and the ExceptionEvent third.
    std::vector<const Event*> Events() const { return {&start, &filter, &failure, &counts, &end}; }
    std::string Bytes() const { return file.Bytes(); }

    TranslationStartEvent start;
    FilterEvent filter;
    ExceptionEvent failure{ExceptionEvent::kEventType_FileError, OutOfMemoryException()};
    ObjectCountsWorkdata counts;
    TranslationEndEvent end;
    TempFile file;
};

std::vector<std::string> FieldsOf(const LogXMLReader& reader)
{
    std::vector<std::string> fields;
    for (uint64_t i = 0; i < reader.EventCount(); ++i) {
        fields.push_back(test::Fields(*reader.At(i)));
    }
    return fields;
}

TEST(LogReaderTest, ReadsEveryEventInOrderAsItsOwnClass)
{
    const SampleLog log;
    LogXMLReader reader;
    EXPECT_TRUE(reader.OpenFile(log.file.Path16()));
    std::vector<std::string> expected;
    for (const Event* event : log.Events()) {
        expected.push_back(test::Fields(*event));
    }
    // Checks number, order, class and content at once, since vectors of different length are
    // unequal.
    EXPECT_EQ(FieldsOf(reader), expected);

    // A second reading appends separate objects.
    EXPECT_TRUE(reader.OpenFile(log.file.Path16()));
    // The first reading keeps places 0 to 4 and the second takes 5 to 9. Another count ends the
    // test before the loop indexes past the end.
    ASSERT_EQ(reader.EventCount(), 2 * expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NE(reader.At(i), reader.At(i + expected.size()));
        EXPECT_EQ(test::Fields(*reader.At(i + expected.size())), expected[i]);
    }
}

TEST(LogReaderTest, AtOutsideTheEventsThrowsOutOfRange)
{
    LogXMLReader reader;
    EXPECT_THROW(reader.At(0), std::out_of_range);
    const SampleLog log;
    reader.OpenFile(log.file.Path16());
    // With five events the last valid index is 4, so 5 must throw.
    EXPECT_THROW(reader.At(reader.EventCount()), std::out_of_range);
    // Adding one to this index would wrap to 0, so a bounds check written that way would let it
    // through.
    EXPECT_THROW(reader.At(UINT64_MAX), std::out_of_range);
    EXPECT_EQ(reader.EventCount(), log.Events().size());
}

// Where a damaged log keeps its first record; each case also follows a
// whole log in the same reader, which keeps its events.
TEST(LogReaderTest, KeepsTheRecordsBeforeTheFirstThatIsNotWhole)
{
    const SampleLog log;
    const std::string bytes = log.Bytes();
    const std::string endTag = "</boost_serialization>";
    // The inner search lands in the start tag of the second element, so the outer one finds where
    // the third begins. Nested parts do not get in the way, as their tags have other names.
    const size_t third = bytes.find("<e class_id=\"", bytes.find("FilterEvent"));
    ASSERT_NE(third, std::string::npos);
    std::string unknownKey = bytes;
    // Changes only the case of the last letter and keeps the length of 14, so nothing but the key
    // is wrong.
    unknownKey.replace(bytes.find("ExceptionEvent"), 14, "ExceptionEvenT");
    std::string wrongEndTag = bytes;
    // The FilterEvent is the first record with an object id, so this damages the second element
    // and leaves one event.
    wrongEndTag.replace(bytes.find("</m_objectId>"), 13, "</m_objectIdX>");

    struct Case {
        const char* what;
        std::string bytes;
        // Counts the events of the damaged log alone; those of the whole log read before it are
        // added in the check.
        size_t events;
    };
    // For the cut at third + 60, the start tag of the third element is still open at that point,
    // so only the two events before it count.
    const std::vector<Case> cases = {
        {"no end tag, as while its writer runs", bytes.substr(0, bytes.size() - endTag.size()), 5},
        {"cut inside the third element", bytes.substr(0, third + 60), 2},
        {"cut right after the header", bytes.substr(0, bytes.find("<e ")), 0},
        {"an unknown key in the third element", unknownKey, 2},
        {"another end tag inside the second element", wrongEndTag, 1},
        {"an empty file", "", 0},
        {"another signature", "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
                              "<!DOCTYPE boost_serialization>\n"
                              "<boost_serialization signature=\"other\" version=\"20\">\n" +
                                  bytes.substr(bytes.find("<e ")),
         0},
        {"not XML at all", "\x00\xFF\xFE garbage", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFile damaged;
        damaged.SetBytes(c.bytes);
        LogXMLReader reader;
        EXPECT_TRUE(reader.OpenFile(log.file.Path16()));
        EXPECT_TRUE(reader.OpenFile(damaged.Path16()));
        // The cut inside the third element, for example, gives 5 + 2 = 7. A reader that dropped
        // its earlier events on failure would show 2.
        EXPECT_EQ(reader.EventCount(), log.Events().size() + c.events);
    }
}

TEST(LogReaderTest, AMissingFileIsTrueAndAddsNothing)
{
    const SampleLog log;
    LogXMLReader reader;
    reader.OpenFile(log.file.Path16());
    // Among these are a path in a folder that does not exist and a folder in place of a file. The
    // reader is shared by the rounds, so its count must stay at five throughout.
    for (const char16_t* path : {u"/nonexistent-folder/log.xml", u"/tmp", u""}) {
        EXPECT_TRUE(reader.OpenFile(UTF16String(path)));
        EXPECT_EQ(reader.EventCount(), log.Events().size());
    }
}

}  // namespace
}  // namespace Zel
