// Reading records that a writer of this library did not write: the older
// class versions, and logs that were cut, edited or made up. A record that
// does not fit stops the reading with an archive error; the records before
// it stay, and nothing crashes or allocates beyond what the log holds.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "LogFields.h"
#include "LogTestSupport.h"
#include "tests/support/TextHelpers.h"
#include "zel/events/Events.h"
#include "zel/events/Exceptions.h"
#include "zel/events/WorkdataEvent.h"

namespace Zel {
namespace {

using internal::LogFailure;

// Writes a valid log, edits its text in one place, and checks how many records are still read and
// which failure ends the reading. Editing real output keeps the rest of each log valid, so the
// result follows from the edit. Replaced changes the first match only and fails the test if there
// is none, so an edit cannot silently do nothing. Class numbers are given in order of first
// appearance, so the numbers in the search texts depend on which objects are written and in what
// order.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // EXPECT_NE does not end the function, and replace at npos would throw std::out_of_range. A
    // missing text therefore returns the log unchanged.
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The version 0 test below expects this time back as the text 2023-Jul-14 12:00:00.
Time Noon() { return Time(test::CalendarFields(2023, 7, 14, 12, 0, 0)); }

// Its class numbers are 0 for TranslationStartEvent, 1 for its Event part, 2 for FilterEvent, 3
// for its ObjectProcessEvent part and 4 for the text type of the object id. The edits below search
// for these numbers, so another event or another order here would make them miss.
std::string StartAndFilterLog()
{
    TranslationStartEvent start;
    FilterEvent filter;
    filter.SetStartTime(Noon());
    filter.SetEndTime(Noon());
    filter.SetObjectId("f-1");
    return test::WriteLog({&start, &filter});
}

// Here the ExceptionEvent gets number 0, its Event part 1, the class of the exception 2 and the
// Exception part 3. The tests of older versions search for 2 and 3.
std::string ExceptionLog(const Exception& exception)
{
    ExceptionEvent event(ExceptionEvent::kEventType_FileError, exception);
    return test::WriteLog({&event});
}

struct CraftedLog {
    const char* what;
    std::string bytes;
    // Records before the damaged one, which the reading must keep: 0 if the edit hits the first
    // record or the header, 1 if it hits the second.
    size_t recordsBefore;
    LogFailure failure;
};

// Gives each damaged log with the number of records that survive and the kind of failure. A number
// or value that cannot be right ends in kStream, a key or reference that leads to no class fit to
// be created there in kUnregisteredClass, and an element out of place in kTagMismatch.
std::vector<CraftedLog> CraftedLogs()
{
    const std::string log = StartAndFilterLog();
    // Number 2 is the next free one at this point, as 0 and 1 are taken. Replacing it with 9
    // leaves a gap, which is refused just as -2 is.
    const std::string filterRecord = "<e class_id=\"2\" class_name=\"FilterEvent\"";
    TranslationStartEvent start;
    // The second record names its class by reference to 0, as the first has already introduced it.
    // Changed to 3, the reference leads to a number never given; changed to 1, it leads to Event,
    // which has a number but cannot be created.
    const std::string twoStarts = test::WriteLog({&start, &start});
    const std::string exceptionLog = ExceptionLog(GeneralException("m"));
    // The key of 128 letters fails for its length, with kInvalidClassName, while the shorter
    // unknown keys fail in the lookup. The log without an end tag keeps both records, because the
    // reading fails only when it looks for what follows them.
    return {
        {"first class number not 0", Replaced(log, "<e class_id=\"0\"", "<e class_id=\"5\""), 0,
         LogFailure::kStream},
        {"class number below -1", Replaced(log, filterRecord, "<e class_id=\"-2\" class_name=\"FilterEvent\""), 1,
         LogFailure::kStream},
        {"class number beyond the next", Replaced(log, filterRecord, "<e class_id=\"9\" class_name=\"FilterEvent\""),
         1, LogFailure::kStream},
        {"reference to a number not given", Replaced(twoStarts, "class_id_reference=\"0\"", "class_id_reference=\"3\""),
         1, LogFailure::kStream},
        {"reference to an abstract base part", Replaced(twoStarts, "class_id_reference=\"0\"",
                                                        "class_id_reference=\"1\""),
         1, LogFailure::kUnregisteredClass},
        {"key of an abstract class", Replaced(log, "\"TranslationStartEvent\"", "\"Event\""), 0,
         LogFailure::kUnregisteredClass},
        {"key WorkdataEvent", Replaced(log, "\"TranslationStartEvent\"", "\"WorkdataEvent\""), 0,
         LogFailure::kUnregisteredClass},
        {"key of an unregistered class", Replaced(log, "\"TranslationStartEvent\"", "\"TranslationCanceledEvent\""), 0,
         LogFailure::kUnregisteredClass},
        {"key of a class that is no event", Replaced(log, "\"TranslationStartEvent\"", "\"GeomProcessMessage\""), 0,
         LogFailure::kUnregisteredClass},
        {"key in other letter case", Replaced(log, "\"TranslationStartEvent\"", "\"translationstartevent\""), 0,
         LogFailure::kUnregisteredClass},
        {"empty key", Replaced(log, "\"TranslationStartEvent\"", "\"\""), 0, LogFailure::kUnregisteredClass},
        {"key outside ASCII", Replaced(log, "\"TranslationStartEvent\"", "\"Translation\xC3\xA9\""), 0,
         LogFailure::kUnregisteredClass},
        {"key of 128 characters", Replaced(log, "\"TranslationStartEvent\"", "\"" + std::string(128, 'E') + "\""), 0,
         LogFailure::kInvalidClassName},
        {"new number for a class that has one", Replaced(log, "class_name=\"FilterEvent\"", "class_name=\"TranslationStartEvent\""), 1,
         LogFailure::kStream},
        {"exception naming an event class", Replaced(exceptionLog, "\"GeneralException\"", "\"FilterEvent\""), 0,
         LogFailure::kUnregisteredClass},
        {"end tag after a whole exception", Replaced(exceptionLog, "</m_exception>", "</m_exceptio>"), 0,
         LogFailure::kTagMismatch},
        {"version above the registered one",
         Replaced(log, "<ObjectProcessEvent class_id=\"3\" tracking_level=\"0\" version=\"1\">",
                  "<ObjectProcessEvent class_id=\"3\" tracking_level=\"0\" version=\"2\">"),
         1, LogFailure::kUnsupportedClassVersion},
        {"text version above the registered one",
         Replaced(log, "<m_objectId class_id=\"4\" tracking_level=\"0\" version=\"0\">",
                  "<m_objectId class_id=\"4\" tracking_level=\"0\" version=\"1\">"),
         1, LogFailure::kUnsupportedClassVersion},
        {"tracked record", Replaced(log, "tracking_level=\"0\"", "tracking_level=\"1\" object_id=\"_0\""), 0,
         LogFailure::kStream},
        {"member named otherwise", Replaced(log, "</m_role>", "</m_rolle>"), 1, LogFailure::kTagMismatch},
        {"missing member", Replaced(log, "\t\t<m_role>0</m_role>\n", ""), 1, LogFailure::kTagMismatch},
        {"truth value 2", Replaced(log, "<bInvisibleObjectsFilteredInProducer>0<",
                                   "<bInvisibleObjectsFilteredInProducer>2<"),
         1, LogFailure::kStream},
        {"number that is not one", Replaced(log, "<m_role>0</m_role>", "<m_role>x</m_role>"), 1, LogFailure::kStream},
        {"8-bit text with a wide character", Replaced(log, "<strData>f-1<", "<strData>f-\xC4\x80<"), 1,
         LogFailure::kStream},
        {"cut inside a record", log.substr(0, log.find("<m_endTime>")), 1, LogFailure::kStream},
        {"no end tag", log.substr(0, log.rfind("</boost_serialization>")), 2, LogFailure::kStream},
        {"another signature", Replaced(log, "serialization::archive", "serialization::other"), 0, LogFailure::kOther},
        {"empty file", "", 0, LogFailure::kStream},
    };
}

TEST(LogRecordReadingTest, CraftedRecordsStopTheReadingWithAnArchiveError)
{
    for (const CraftedLog& crafted : CraftedLogs()) {
        SCOPED_TRACE(crafted.what);
        const auto read = test::ReadLog(crafted.bytes);
        // EXPECT rather than ASSERT, so one wrong case does not hide the results of those after
        // it.
        EXPECT_EQ(read.events.size(), crafted.recordsBefore);
        EXPECT_EQ(read.failure, crafted.failure);
    }
}

// The log holds one option, so a larger count promises items that are not there. Reading must fail
// on the missing item and must not set memory aside for the promised number first.
TEST(LogRecordReadingTest, CountsAreBoundByTheItemsThatFollow)
{
    ProducerWorkdata workdata;
    workdata.AddOption(u"a", u"b");
    const std::string log = test::WriteLog({&workdata});
    // The second count is 2 to the power of 64 minus 1, the largest a 64-bit size can hold. The
    // text -1 becomes that same number if it is converted to an unsigned type.
    for (const char* count : {"100000000", "18446744073709551615", "-1"}) {
        SCOPED_TRACE(count);
        const auto read = test::ReadLog(Replaced(log, "<count>1</count>", std::string("<count>") + count + "</count>"));
        EXPECT_TRUE(read.events.empty());
        EXPECT_EQ(read.failure, LogFailure::kStream);   // not a failed allocation
    }
}

// Option names and values are stored as two lists and paired by position. With the names a and b
// but only the value 1, b has no partner and is left out, so one option remains.
TEST(LogRecordReadingTest, PairListsOfUnequalLengthKeepTheShorter)
{
    ProducerWorkdata workdata;
    workdata.AddOption(u"a", u"1");
    workdata.AddOption(u"b", u"2");
    std::string log = test::WriteLog({&workdata});
    // Drop the second value: "v1" keeps two names, "v2" one value.
    log = Replaced(log, "<v2>\n\t\t\t<count>2</count>", "<v2>\n\t\t\t<count>1</count>");
    // The item has to go along with the lowered count, or it would stand where the end of the list
    // is expected. A dot does not match a line break in this regex syntax, hence the alternative
    // with \n. The lazy repeat stops at the first item that holds 2, and $1 puts back what came
    // before it.
    log = std::regex_replace(log, std::regex("(<v2>(?:.|\\n)*?)\\t\\t\\t<item>\\n\\t\\t\\t\\t<strData>2</strData>\\n\\t\\t\\t</item>\\n"),
                             "$1");
    const auto read = test::ReadLog(log);
    // Also catches a pattern that matched nothing: regex_replace would return the log unchanged,
    // with a surplus item that stops the reading.
    ASSERT_EQ(read.events.size(), 1u);
    const auto& w = dynamic_cast<const WorkdataEvent&>(*read.events[0]);
    ASSERT_EQ(w.OptionCount(), 1u);
}

TEST(LogRecordReadingTest, AClassSeenAsABasePartIsNamedByNumber)
{
    FilterEvent filter;
    // Construct builds the object in raw memory from operator new. The unique_ptr takes it over in
    // the next statement and frees it at the end of the test.
    auto* plain = internal::EventRecordAccess::Construct<ObjectProcessEvent>(::operator new(sizeof(ObjectProcessEvent)));
    std::unique_ptr<Event> owned(plain);
    plain->SetObjectId("p");
    // The filter must come first. It takes number 0 and its ObjectProcessEvent part takes 1, so
    // the class of the second event is already known and needs no key.
    const std::string log = test::WriteLog({&filter, plain});
    EXPECT_NE(log.find("<e class_id_reference=\"1\">"), std::string::npos);
    EXPECT_EQ(log.find("class_name=\"ObjectProcessEvent\""), std::string::npos);
    const auto read = test::ReadLog(log);
    ASSERT_EQ(read.events.size(), 2u);
    // The number alone must be enough to create the right class, although it was first given to a
    // mere part of another object.
    EXPECT_EQ(test::TypeOf(read.events[1].get()), typeid(ObjectProcessEvent));
    EXPECT_EQ(test::Std(dynamic_cast<const ObjectProcessEvent&>(*read.events[1]).ObjectId()), "p");
}

// Version 0 keeps the severity in m_severity with a numbering of its own: 0, 1 and 2 stand for
// information, warning and error. A number outside these, such as 7, is read as information and
// does not stop the reading.
TEST(LogRecordReadingTest, ObjectProcessEventVersion0MapsTheOlderSeverities)
{
    const std::string log = StartAndFilterLog();
    const struct {
        const char* stored;
        Event::EventSeverityEnum read;
    } cases[] = {{"0", Event::kEventSeverity_Information},
                 {"1", Event::kEventSeverity_Warning},
                 {"2", Event::kEventSeverity_Error},
                 {"7", Event::kEventSeverity_Information}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The ObjectProcessEvent part is the first in this log with version 1, so the edit hits
        // its tag. Version and element name must change together, because the version decides
        // which element the reader expects.
        std::string old = Replaced(log, "tracking_level=\"0\" version=\"1\"", "tracking_level=\"0\" version=\"0\"");
        // The 3 is the severity a FilterEvent has here without being given one. Should that
        // default change, this search would fail the test.
        old = Replaced(old, "<m_eventSeverity>3</m_eventSeverity>",
                       std::string("<m_severity>") + c.stored + "</m_severity>");
        const auto read = test::ReadLog(old);
        ASSERT_EQ(read.events.size(), 2u);
        const auto& filter = dynamic_cast<const FilterEvent&>(*read.events[1]);
        EXPECT_EQ(filter.EventSeverity(), c.read);
        // The id and the time show that the older layout differs in the severity alone and that
        // the fields around it are still read correctly.
        EXPECT_EQ(test::Std(filter.ObjectId()), "f-1");
        EXPECT_EQ(test::Std(filter.StartTime().ToString()), "2023-Jul-14 12:00:00");
    }
}

// The older Exception part has a description that the class no longer holds. The reader must still
// read past it, or the next member would not be found where it is expected.
TEST(LogRecordReadingTest, ExceptionVersion0HasADescriptionThatIsDropped)
{
    KirmException kirm;
    // Number and reporter are both set, so a reader that lost its place after the description
    // would show in the comparison below.
    kirm.SetKirmErrorNumber(17);
    kirm.SetReporter(static_cast<ComponentRoleEnum>(2));
    std::string log = ExceptionLog(kirm);
    // The description brings in the text type, which needs the next free number. That is 4,
    // because a KirmException stores no text of its own that could have taken it.
    log = Replaced(log, "<Exception class_id=\"3\" tracking_level=\"0\" version=\"1\">",
                   "<Exception class_id=\"3\" tracking_level=\"0\" version=\"0\">"
                   "<m_description class_id=\"4\" tracking_level=\"0\" version=\"0\"><strData>old &amp; gone</strData>"
                   "</m_description>");
    const auto read = test::ReadLog(log);
    ASSERT_EQ(read.events.size(), 1u);
    const auto* exception = dynamic_cast<const ExceptionEvent&>(*read.events[0]).ExceptionObject();
    ASSERT_NE(exception, nullptr);
    // Equal texts mean that number and reporter survived and that nothing of the description
    // reached the object.
    EXPECT_EQ(test::Fields(*exception), test::Fields(kirm));
}

TEST(LogRecordReadingTest, GeneralExceptionVersion0HasNoMessage)
{
    GeneralException general("kept?");
    std::string log = ExceptionLog(general);
    // The whole tag is given because the Exception part inside also has version 1 and must keep
    // it.
    log = Replaced(log, "<m_exception class_id=\"2\" class_name=\"GeneralException\" tracking_level=\"0\" version=\"1\">",
                   "<m_exception class_id=\"2\" class_name=\"GeneralException\" tracking_level=\"0\" version=\"0\">");
    // Removes the element together with its content. Left in place, it would stand where a version
    // 0 record already ends.
    log = std::regex_replace(log, std::regex("\\t\\t<m_errMsg(?:.|\\n)*?</m_errMsg>\\n"), "");
    const auto read = test::ReadLog(log);
    ASSERT_EQ(read.events.size(), 1u);
    const auto* exception = dynamic_cast<const ExceptionEvent&>(*read.events[0]).ExceptionObject();
    ASSERT_NE(exception, nullptr);
    // The exception was written with the text kept?, but the edited log no longer holds it, so the
    // message must come back empty.
    EXPECT_TRUE(dynamic_cast<const GeneralException&>(*exception).ErrorStringDump().IsEmpty());
}

}  // namespace
}  // namespace Zel
