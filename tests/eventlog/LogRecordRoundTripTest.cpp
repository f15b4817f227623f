// Records written and read back: every field of every class that a log can
// create, the exact text of records, texts outside ASCII.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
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
using test::Fields;

// Builds events with known contents, writes them through a record writer into a real file, reads
// the bytes back, and compares either the field texts of both sides or the exact bytes.
// FillObjectProcess and SampleExceptions feed SampleEvents, which owns what it builds. Pointers
// lends those events to WriteLog as raw pointers, so the owning vector has to live until the last
// comparison. The other tests build a few events of their own and pin down what is lost, cut or
// fixed in form: unstored fields, texts with a NUL, times, class ids. They share no mutable state.
Time At(int day, int hour) { return Time(test::CalendarFields(2024, 3, day, hour, 4, 5)); }

template <class E>
void FillObjectProcess(E& e)
{
    e.SetReporter(static_cast<ComponentRoleEnum>(2));
    // The text is compared byte for byte after reading, so a reader that trimmed blanks or
    // normalized line ends would show up here.
    e.SetObjectId(test::Bytes(" body-7 \xC3\xA9\t\r\n "));   // blanks and line ends too
    // Start and end differ in day and hour (1 March 2024 09:04:05 and 2 March 2024 23:04:05), so
    // exchanged fields do not compare equal.
    e.SetStartTime(At(1, 9));
    e.SetEndTime(At(2, 23));
    // Through the base reference the name is looked up in ObjectProcessEvent, whatever E itself
    // declares under it.
    static_cast<ObjectProcessEvent&>(e).SetEventSeverity(Event::kEventSeverity_Warning);
}

std::unique_ptr<ObjectProcessEvent> PlainObjectProcessEvent()
{
    // The unique_ptr later releases the object with a delete expression, so its storage has to
    // come from operator new; Construct only builds the object in that storage.
    return std::unique_ptr<ObjectProcessEvent>(
        internal::EventRecordAccess::Construct<ObjectProcessEvent>(::operator new(sizeof(ObjectProcessEvent))));
}

std::vector<std::unique_ptr<Exception>> SampleExceptions()
{
    std::vector<std::unique_ptr<Exception>> all;
    // Holds the markup characters <, >, & and the double quote, which have to survive being
    // escaped and unescaped.
    all.push_back(std::make_unique<GeneralException>("disk <full> & \"gone\""));
    auto file = std::make_unique<FileException>();
    // U+1F600 is a surrogate pair in UTF-16, so this name tests more than one unit per character.
    file->SetFileName(u"/data/\u00E9t\u00E9/\U0001F600.stp");
    file->SetErrorCode(FileException::kFileError_InvalidFile);
    all.push_back(std::move(file));
    auto kirm = std::make_unique<KirmException>();
    // A negative number, so that losing the sign would be noticed.
    kirm->SetKirmErrorNumber(-42);
    all.push_back(std::move(kirm));
    all.push_back(std::make_unique<CircularReferenceException>("from-1", "to-2"));
    all.push_back(std::make_unique<HttpException>(404, "not found"));
    auto object = std::make_unique<ObjectException>();
    object->SetObjectId("obj-9");
    all.push_back(std::move(object));
    all.push_back(std::make_unique<TranslationFailedException>(TranslationFailedException::kLocation_Consumer));
    all.push_back(std::make_unique<OutOfMemoryException>(TranslationFailedException::kLocation_Producer));
    for (size_t i = 0; i < all.size(); ++i) {
        // Reporters run from 1 to 8 in the order of the list, so no two samples share one and none
        // has 0.
        all[i]->SetReporter(static_cast<ComponentRoleEnum>(i + 1));
    }
    return all;
}

// One event of every class that a log can create, every stored field set
// away from its default; each exception class inside an ExceptionEvent.
std::vector<std::unique_ptr<Event>> SampleEvents()
{
    std::vector<std::unique_ptr<Event>> all;
    auto plain = PlainObjectProcessEvent();
    FillObjectProcess(*plain);
    all.push_back(std::move(plain));

    auto kirm = std::make_unique<KirmConversionEvent>();
    FillObjectProcess(*kirm);
    // Has to follow FillObjectProcess, which has just set the severity to Warning.
    kirm->SetEventSeverity(Event::kEventSeverity_Error);
    GeomProcessMessageSet messages;
    // The three messages differ in how they are built: severity and type without a text, a text
    // beyond ASCII, and an empty last argument. Their order is part of the comparison.
    messages.Add(GeomProcessMessage(GeomProcessMessage::kSeverity_Error, GeomProcessMessage::kMessageType_Untold, "d1"));
    messages.Add(GeomProcessMessage(u"debug \u00FC\U0001F600", "d2"));
    messages.Add(GeomProcessMessage(GeomProcessMessage::kSeverity_Diagnostic, GeomProcessMessage::kMessageType_Last, ""));
    kirm->SetKirmErrorList(messages);
    all.push_back(std::move(kirm));

    auto filter = std::make_unique<FilterEvent>();
    FillObjectProcess(*filter);
    filter->SetInvisibleObjectsFilteredInProducer(true);
    all.push_back(std::move(filter));

    auto stitch = std::make_unique<StitchEvent>();
    FillObjectProcess(*stitch);
    stitch->SetStitchResult(StitchEvent::kStitchResult_Error6);
    all.push_back(std::move(stitch));

    auto warning = std::make_unique<GeneralWarningEvent>(static_cast<ComponentRoleEnum>(3), u"w\u00E4rn \U0001F600 <x>");
    FillObjectProcess(*warning);
    all.push_back(std::move(warning));

    // An event built without an exception comes first, then eight more, one for each sample
    // exception.
    all.push_back(std::make_unique<ExceptionEvent>());
    for (const auto& exception : SampleExceptions()) {
        all.push_back(std::make_unique<ExceptionEvent>(static_cast<ExceptionEvent::EventTypeEnum>(7), *exception));
    }

    // These three are left as constructed. Progress has a percentage and a description, but a log
    // does not store them, as UnstoredFieldsReadBackWithTheirDefaults shows.
    all.push_back(std::make_unique<TranslationStartEvent>());
    all.push_back(std::make_unique<TranslationEndEvent>());
    all.push_back(std::make_unique<TranslationProgressEvent>());

    auto producer = std::make_unique<ProducerWorkdata>();
    producer->SetEventSeverity(Event::kEventSeverity_Verbose);
    producer->SetIsAssembly(true);
    producer->SetHasPMI(true);
    producer->SetProducerName("StepReader");
    producer->SetFileExtension("stp");
    producer->AddOption(u"Healing", u"on");
    // The same option name again with another value: what is read has to match whatever the event
    // holds for a repeated name.
    producer->AddOption(u"Healing", u"\u00E9");
    producer->AddCustomData(u"k", u"\U0001F600");
    all.push_back(std::move(producer));

    auto consumer = std::make_unique<ConsumerWorkdata>();
    consumer->SetConsumerName("Writer");
    consumer->SetFileExtension("ifc");
    // Custom data but no option, so one kind of pair is filled and the other empty; mixing them up
    // on reading would change the fields.
    consumer->AddCustomData(u"c", u"d");
    all.push_back(std::move(consumer));

    auto processor = std::make_unique<ProcessorWorkdata>();
    processor->SetServiceName("Healer");
    all.push_back(std::move(processor));

    auto counts = std::make_unique<ObjectCountsWorkdata>();
    counts->SetComponentName("Counter");
    // Larger than 32 bits can hold: cut to 32 bits, 5000000000 would read back as 705032704.
    counts->SetCountingResult("IBrep", 5000000000ULL);
    counts->SetCountingResult("IAssembly", 3);
    all.push_back(std::move(counts));
    return all;
}

std::vector<const Event*> Pointers(const std::vector<std::unique_ptr<Event>>& events)
{
    std::vector<const Event*> pointers;
    for (const auto& e : events) {
        pointers.push_back(e.get());
    }
    return pointers;
}

TEST(LogRecordRoundTripTest, EveryClassKeepsEveryStoredField)
{
    const auto events = SampleEvents();
    // Twice over, so that the second half is read through class references.
    auto pointers = Pointers(events);
    // A copy is needed because a vector must not be given iterators into itself as the range to
    // insert.
    const auto once = pointers;
    // The 21 sample events become 42 pointers, and events 21 to 41 repeat classes that the log has
    // already described.
    pointers.insert(pointers.end(), once.begin(), once.end());

    const auto read = test::ReadLog(test::WriteLog(pointers));
    // Reading goes on until something fails. This kind of failure, together with the full count
    // checked next, shows that reading stopped behind the last record and not inside one.
    EXPECT_EQ(read.failure, LogFailure::kStream);   // the root's end tag
    // Asserted, not just expected, because the loop below indexes the read events by the positions
    // of the written ones.
    ASSERT_EQ(read.events.size(), pointers.size());
    for (size_t i = 0; i < pointers.size(); ++i) {
        // ReadLog keeps an absent event as null, and the next line dereferences the pointer.
        ASSERT_NE(read.events[i], nullptr) << i;
        EXPECT_EQ(Fields(*read.events[i]), Fields(*pointers[i])) << i;
    }
}

TEST(LogRecordRoundTripTest, UnstoredFieldsReadBackWithTheirDefaults)
{
    TranslationProgressEvent progress(75, "three quarters");
    auto plain = PlainObjectProcessEvent();   // times never set: day 0, no date
    // Taken before the log is written and read, so the time of reading cannot be earlier than
    // this.
    const Time before = Time::CurrentLocalTime();
    const auto read = test::ReadLog(test::WriteLog({&progress, plain.get()}));
    ASSERT_EQ(read.events.size(), 2u);

    const auto& p = dynamic_cast<const TranslationProgressEvent&>(*read.events[0]);
    // The 75 given above is not in the log, so the reader's event keeps its default of 0.
    EXPECT_EQ(p.Percentage(), 0);
    EXPECT_TRUE(p.Description().IsEmpty());
    // The empty time stamps read as the local time of reading.
    const auto& o = dynamic_cast<const ObjectProcessEvent&>(*read.events[1]);
    EXPECT_FALSE(o.StartTime().ToString().IsEmpty());
    // Compares texts, not times, and so relies on the text form sorting in the order of time.
    EXPECT_GE(o.StartTime().ToString().Compare(before.ToString().Value()), 0);
}

TEST(LogRecordRoundTripTest, TextsKeepTheirBytesAndUnits)
{
    GeneralWarningEvent warning(kComponentRole_Unspecified, u"\U0001F600 \u00E9");
    FillObjectProcess(warning);
    // Has to follow FillObjectProcess, which sets an object id of its own. The log widens this
    // text byte by byte: C3 becomes the character U+00C3 and is written as C3 83, BF becomes
    // U+00BF and is written as C2 BF.
    warning.SetObjectId(test::Bytes("\xC3\xBF\xF0\x9F\x98\x80 <&>'\""));
    FileException file;
    file.SetFileName(u"\u00E9\U0001D11E\uFFFD");
    ExceptionEvent fileEvent(ExceptionEvent::kEventType_FileError, file);
    const std::string bytes = test::WriteLog({&warning, &fileEvent});

    // Each character of a UTF-16 text is its UTF-8 sequence; each byte of a
    // UTF-8 text one character of the same code.
    EXPECT_NE(bytes.find("<strData>\xC3\x83\xC2\xBF\xC3\xB0\xC2\x9F\xC2\x98\xC2\x80 &lt;&amp;&gt;&apos;&quot;</strData>"),
              std::string::npos);
    // The UTF-16 file name takes the other way: U+00E9 is written as C3 A9, the pair for U+1D11E
    // as the four bytes F0 9D 84 9E, and U+FFFD as EF BF BD.
    EXPECT_NE(bytes.find("<strData>\xC3\xA9\xF0\x9D\x84\x9E\xEF\xBF\xBD</strData>"), std::string::npos);
    const auto read = test::ReadLog(bytes);
    ASSERT_EQ(read.events.size(), 2u);
    EXPECT_EQ(Fields(*read.events[0]), Fields(warning));
    EXPECT_EQ(Fields(*read.events[1]), Fields(fileEvent));
}

// Whatever the fields, a time is stored as the text of Time::ToString: the
// ordinary ones, the ends of the calendar, leap days, and fields that roll
// over or name no date.
TEST(LogRecordRoundTripTest, TimesAreStoredAsTheirSimpleText)
{
    // 29 February exists in 2000 and 2024 but not in 1900 or 2023. The ends 1400-01-01 00:00:00
    // and 9999-12-31 23:59:59 each stand beside a case one second outside them. The remaining
    // cases overrun or undercut one field, such as hour 24, minute -1, month 13 or day 0.
    const std::tm cases[] = {
        test::CalendarFields(2024, 3, 14, 9, 0, 3),    test::CalendarFields(2024, 2, 29, 23, 59, 59),
        test::CalendarFields(2000, 2, 29, 1, 2, 3),    test::CalendarFields(1900, 2, 29),
        test::CalendarFields(2023, 2, 29),             test::CalendarFields(2024, 4, 31),
        test::CalendarFields(1400, 1, 1),              test::CalendarFields(9999, 12, 31, 23, 59, 59),
        test::CalendarFields(1399, 12, 31, 23, 59, 59), test::CalendarFields(9999, 12, 31, 23, 59, 60),
        test::CalendarFields(2024, 1, 5, 24, 0, 0),    test::CalendarFields(2024, 1, 5, 10, 0, 60),
        test::CalendarFields(2024, 1, 5, 10, -1, 0),   test::CalendarFields(2024, 13, 1),
        test::CalendarFields(2024, 0, 1),              test::CalendarFields(2024, 12, 0),
    };
    for (const std::tm& fields : cases) {
        const Time time(fields);
        SCOPED_TRACE(time.ToString().Value());
        FilterEvent filter;
        filter.SetStartTime(time);
        const std::string bytes = test::WriteLog({&filter});
        // The expected text comes from ToString itself, so this checks that both agree and does
        // not fix the format.
        EXPECT_NE(bytes.find(std::string("<timestamp>") + time.ToString().Value() + "</timestamp>"), std::string::npos);
    }
}

TEST(LogRecordRoundTripTest, TextsAreStoredUpToTheirFirstNul)
{
    ObjectException exception;
    // The length 5 is given because a string built from the bare literal would already end at the
    // NUL. The full text goes in and only "ab" comes back.
    exception.SetObjectId(test::Bytes(std::string("ab\0cd", 5)));
    FileException file;
    file.SetFileName(UTF16String(u"x\0y", 3));
    ExceptionEvent first(ExceptionEvent::kEventType_FileError, exception);
    ExceptionEvent second(ExceptionEvent::kEventType_FileError, file);
    const auto read = test::ReadLog(test::WriteLog({&first, &second}));
    ASSERT_EQ(read.events.size(), 2u);
    const auto* e1 = dynamic_cast<const ExceptionEvent&>(*read.events[0]).ExceptionObject();
    // A cast to a reference throws std::bad_cast when the class read is another one, which fails
    // the test instead of reading a wrong object.
    const auto* e2 = dynamic_cast<const ExceptionEvent&>(*read.events[1]).ExceptionObject();
    EXPECT_EQ(test::Std(dynamic_cast<const ObjectException&>(*e1).ObjectId()), "ab");
    EXPECT_TRUE(dynamic_cast<const FileException&>(*e2).FileName() == u"x");
}

TEST(LogRecordRoundTripTest, OneObjectWrittenTwiceIsTwoRecords)
{
    FilterEvent filter;
    FillObjectProcess(filter);
    const std::string bytes = test::WriteLog({&filter, &filter});
    // Boost archives use object_id to track objects and to refer back to one already written.
    // Without it the second record has to carry its fields in full.
    EXPECT_EQ(bytes.find("object_id"), std::string::npos);
    const auto read = test::ReadLog(bytes);
    ASSERT_EQ(read.events.size(), 2u);
    // Both entries are owning pointers, so one shared object would be deleted twice.
    EXPECT_NE(read.events[0].get(), read.events[1].get());
    EXPECT_EQ(Fields(*read.events[1]), Fields(filter));
}

// Ends with a line break, so the first record or the end tag starts a line of its own.
constexpr const char* kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
    "<!DOCTYPE boost_serialization>\n"
    "<boost_serialization signature=\"serialization::archive\" version=\"20\">\n";

TEST(LogRecordRoundTripTest, EmptyLogIsHeaderAndEndTag)
{
    // The vector type is spelled out because a bare {} would fit both overloads of WriteLog.
    // Nothing is written by the caller here, so header and end tag come from the writer alone, and
    // no line break follows the tag.
    EXPECT_EQ(test::WriteLog(std::vector<const Event*>{}), std::string(kHeader) + "</boost_serialization>");
}

// Class ids count up from 0 in the order in which classes first appear. The first record describes
// TranslationStartEvent as 0 and Event as 1; the second names the outer class by
// class_id_reference and gives its Event element no attributes.
TEST(LogRecordRoundTripTest, GoldenTextOfARepeatedClass)
{
    TranslationStartEvent start;
    EXPECT_EQ(test::WriteLog({&start, &start}),
              std::string(kHeader) +
                  "<e class_id=\"0\" class_name=\"TranslationStartEvent\" tracking_level=\"0\" version=\"0\">\n"
                  "\t<Event class_id=\"1\" tracking_level=\"0\" version=\"0\"></Event>\n"
                  "</e>\n"
                  "<e class_id_reference=\"0\">\n"
                  "\t<Event></Event>\n"
                  "</e>\n"
                  "</boost_serialization>");
}

// Ids go on counting across records: the first record uses 0 to 4, so ConsumerWorkdata starts at
// 5. Event was described as 1 in the first record and is bare in the second. Inside a record a
// repeated type is bare too: v2 after v1, and m_sFileExtension after m_sConsumerName.
TEST(LogRecordRoundTripTest, GoldenTextOfNestedRecords)
{
    OutOfMemoryException exception(TranslationFailedException::kLocation_Consumer);
    exception.SetReporter(static_cast<ComponentRoleEnum>(2));
    ExceptionEvent event(ExceptionEvent::kEventType_FileError, exception);
    ConsumerWorkdata workdata;
    // A byte text, so the two bytes C3 BC become two characters and take four bytes in the log, C3
    // 83 C2 BC.
    workdata.SetConsumerName(test::Bytes("W\xC3\xBC"));
    // The single option fills the first pair of lists, its name in v1 and its value in v2. The
    // second pair stays empty but is still written, with count 0.
    workdata.AddOption(u"a", u"\U0001F600");
    EXPECT_EQ(test::WriteLog({&event, &workdata}),
              std::string(kHeader) +
                  "<e class_id=\"0\" class_name=\"ExceptionEvent\" tracking_level=\"0\" version=\"0\">\n"
                  "\t<Event class_id=\"1\" tracking_level=\"0\" version=\"0\"></Event>\n"
                  "\t<m_eventType>0</m_eventType>\n"
                  "\t<m_exception class_id=\"2\" class_name=\"OutOfMemoryException\" tracking_level=\"0\" "
                  "version=\"0\">\n"
                  "\t\t<TranslationFailedException class_id=\"3\" tracking_level=\"0\" version=\"0\">\n"
                  "\t\t\t<Exception class_id=\"4\" tracking_level=\"0\" version=\"1\">\n"
                  "\t\t\t\t<m_reporter>2</m_reporter>\n"
                  "\t\t\t</Exception>\n"
                  "\t\t\t<m_exceptionLoc>2</m_exceptionLoc>\n"
                  "\t\t</TranslationFailedException>\n"
                  "\t</m_exception>\n"
                  "</e>\n"
                  "<e class_id=\"5\" class_name=\"ConsumerWorkdata\" tracking_level=\"0\" version=\"0\">\n"
                  "\t<WorkdataEvent class_id=\"6\" tracking_level=\"0\" version=\"0\">\n"
                  "\t\t<Event></Event>\n"
                  "\t\t<m_severity>3</m_severity>\n"
                  "\t\t<v1 class_id=\"7\" tracking_level=\"0\" version=\"0\">\n"
                  "\t\t\t<count>1</count>\n"
                  "\t\t\t<item_version>0</item_version>\n"
                  "\t\t\t<item class_id=\"8\" tracking_level=\"0\" version=\"0\">\n"
                  "\t\t\t\t<strData>a</strData>\n"
                  "\t\t\t</item>\n"
                  "\t\t</v1>\n"
                  "\t\t<v2>\n"
                  "\t\t\t<count>1</count>\n"
                  "\t\t\t<item_version>0</item_version>\n"
                  "\t\t\t<item>\n"
                  "\t\t\t\t<strData>\xF0\x9F\x98\x80</strData>\n"
                  "\t\t\t</item>\n"
                  "\t\t</v2>\n"
                  "\t\t<v1>\n"
                  "\t\t\t<count>0</count>\n"
                  "\t\t\t<item_version>0</item_version>\n"
                  "\t\t</v1>\n"
                  "\t\t<v2>\n"
                  "\t\t\t<count>0</count>\n"
                  "\t\t\t<item_version>0</item_version>\n"
                  "\t\t</v2>\n"
                  "\t</WorkdataEvent>\n"
                  "\t<m_sConsumerName class_id=\"9\" tracking_level=\"0\" version=\"0\">\n"
                  "\t\t<strData>W\xC3\x83\xC2\xBC</strData>\n"
                  "\t</m_sConsumerName>\n"
                  "\t<m_sFileExtension>\n"
                  "\t\t<strData></strData>\n"
                  "\t</m_sFileExtension>\n"
                  "</e>\n"
                  "</boost_serialization>");
}

TEST(LogRecordRoundTripTest, AFailedStreamFailsTheWriter)
{
    // The folder does not exist, so opening fails. A file stream only records that in its state
    // and does not throw by default.
    std::wofstream nowhere("/nonexistent-folder/log.xml", std::ios::binary);
    try {
        // The constructor itself has to throw, since nothing is written afterwards; reaching the
        // next line is the failure.
        internal::LogRecordWriter writer(nowhere);
        ADD_FAILURE() << "a writer on a failed stream";
    } catch (...) {
        // std::current_exception yields the exception only while it is being handled, so the call
        // belongs inside the catch block.
        EXPECT_EQ(internal::ClassifyLogFailure(std::current_exception()), internal::LogFailure::kStream);
    }
}

}  // namespace
}  // namespace Zel
