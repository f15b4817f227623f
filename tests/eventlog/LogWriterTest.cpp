// The log writer and the listener above it: the exact file of a log, events
// the log cannot hold, re-opened and unwritable files, the flush.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <locale>
#include <memory>
#include <string>
#include <vector>

#include "LogFields.h"
#include "LogTestSupport.h"
#include "zel/eventlog/LogDumpEventListener.h"
#include "zel/eventlog/LogXMLDumper.h"
#include "zel/eventlog/LogXMLReader.h"
#include "zel/events/CancellationException.h"
#include "zel/events/EventListenerManager.h"
#include "zel/events/Events.h"
#include "zel/events/Exceptions.h"
#include "zel/events/WorkdataEvent.h"

namespace Zel {
namespace {

using test::TempFile;

// Checks the bytes the event log puts on disk, both through LogXMLDumper directly and through
// LogDumpEventListener, which takes its events from an EventListenerManager. The tests compare a
// file either with literal text or with what DumpedLog yields for the same events, and ReadBack
// parses a file again to list its records. A log is complete after its writer is destroyed or
// opens another file, because that is when the end tag is written. Writers therefore often sit in
// an inner block that closes before the file is read.
constexpr const char* kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
    "<!DOCTYPE boost_serialization>\n"
    "<boost_serialization signature=\"serialization::archive\" version=\"20\">\n";
// No newline follows the end tag, so a complete log ends exactly at its closing bracket.
constexpr const char* kEnd = "</boost_serialization>";

using test::DumpedLog;
using test::ReadBack;

TEST(LogWriterTest, EmptyLogIsTheHeaderAndTheEndTag)
{
    EXPECT_EQ(DumpedLog({}), std::string(kHeader) + kEnd);
    // A null event is no record.
    EXPECT_EQ(DumpedLog({nullptr}), std::string(kHeader) + kEnd);
}

TEST(LogWriterTest, ListenerWritesEachDeliveredEventAsOneElement)
{
    TempFile file;
    {
        // The block destroys the listener before the bytes are read; while it lives, the end tag
        // is still missing.
        LogDumpEventListener listener(file.Path16());
        EventListenerManager events;
        events.AddTranslationEventListener(&listener);
        const TranslationStartEvent start;
        const TranslationProgressEvent progress(40, "forty");
        events.FireEvent(&start);
        events.FireEvent(&progress);
        events.RemoveTranslationEventListener(&listener);
    }
    // A class carries its tracking level and version on first use, and class numbers run in order
    // of first appearance. The start event takes 0 and its Event base 1, so the progress event
    // gets 2, and its Event element, already declared, has no attributes left.
    EXPECT_EQ(file.Bytes(),
              std::string(kHeader) +
                  "<e class_id=\"0\" class_name=\"TranslationStartEvent\" tracking_level=\"0\" version=\"0\">\n"
                  "\t<Event class_id=\"1\" tracking_level=\"0\" version=\"0\"></Event>\n"
                  "</e>\n"
                  "<e class_id=\"2\" class_name=\"TranslationProgressEvent\" tracking_level=\"0\" version=\"0\">\n"
                  "\t<Event></Event>\n"
                  "</e>\n" +
                  kEnd);
}

TEST(LogWriterTest, ListenerPassesItsMaskToTheManager)
{
    TempFile file;
    LogDumpEventListener listener(file.Path16());
    EXPECT_EQ(listener.ListenEventSeverity(), ITranslationEventListener::kListenType_Severities0To3);
    listener.SetListenEventSeverity(ITranslationEventListener::kListenType_Severity0);
    EXPECT_EQ(listener.ListenEventSeverity(), ITranslationEventListener::kListenType_Severity0);

    EventListenerManager events;
    events.AddTranslationEventListener(&listener);
    const TranslationStartEvent start;   // severity 3: filtered out
    const ExceptionEvent failure(ExceptionEvent::kEventType_FileError, GeneralException("gone"));
    events.FireEvent(&start);
    // The mask is now severity 0 alone, so this event is the one record expected below. The
    // listener is still open when the file is read back, so the record must be readable without an
    // end tag.
    events.FireEvent(&failure);
    events.RemoveTranslationEventListener(&listener);
    EXPECT_EQ(ReadBack(file), std::vector<std::string>{test::Fields(failure)});
}

// Events whose class, or whose exception's class, has no record.
struct HostEvent : FilterEvent {
    // Keeps the run-time class HostEvent. The log must refuse it rather than store it as the
    // FilterEvent it derives from.
    HostEvent* Clone() const override { return new HostEvent(*this); }
};

TEST(LogWriterTest, AnEventTheLogCannotHoldLeavesNoTrace)
{
    const TranslationStartEvent start;
    const ExceptionEvent general(ExceptionEvent::kEventType_FileError, GeneralException("kept"));
    const TranslationEndEvent end;
    const std::string expected = DumpedLog({&start, &general, &end});

    const TranslationCanceledEvent cancelled;
    const ConfigurationEvent configuration;
    const HostEvent derived;
    // ExceptionEvent itself can be logged, as the event named general shows. What makes these two
    // unloggable is the class of the exception they carry.
    const ExceptionEvent cancellation(ExceptionEvent::kEventType_FileError, CancellationException());
    const ExceptionEvent numeric(ExceptionEvent::kEventType_FileError, NumericConverterException("size_t", "uint32_t"));
    for (const Event* refused : std::vector<const Event*>{&cancelled, &configuration, &derived, &cancellation, &numeric}) {
        SCOPED_TRACE(typeid(*refused).name());
        // Refused first, between and last: the file is the log without it,
        // class numbers included.
        TempFile file;
        {
            LogXMLDumper dumper;
            ASSERT_TRUE(dumper.OpenFile(file.Path16()));
            // The refused event comes before, between and after the accepted ones. Had it used up
            // a class number at the front, the start event would no longer be class 0 and the
            // bytes would differ from the expected log.
            for (const Event* event : std::vector<const Event*>{refused, &start, refused, &general, &end, refused}) {
                dumper.Write(event);
            }
        }
        EXPECT_EQ(file.Bytes(), expected);
        EXPECT_EQ(ReadBack(file).size(), 3u);
    }
}

// Digits grouped in threes, as the global locale of some hosts has them.
struct GroupedDigits : std::numpunct<wchar_t> {
    wchar_t do_thousands_sep() const override { return L','; }
    // The string holds one byte of value 3, not the digit. The last group size repeats, so a wide
    // stream using this facet would print 5000000000 as 5,000,000,000.
    std::string do_grouping() const override { return "\3"; }
};

TEST(LogWriterTest, NumbersAreWrittenAlikeWhateverTheGlobalLocale)
{
    ObjectCountsWorkdata counts;
    // The count is above 4294967295, so it also shows that the value is not cut to 32 bits.
    counts.SetCountingResult("IBrep", 5000000000ULL);
    const std::string plain = DumpedLog({&counts});
    // The locale owns the new facet and deletes it. The global locale is shared by the whole
    // process, so the previous one is kept and put back before anything is checked.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new GroupedDigits));
    const std::string grouped = DumpedLog({&counts});
    std::locale::global(before);
    EXPECT_NE(plain.find("<item>5000000000</item>"), std::string::npos);
    EXPECT_EQ(grouped, plain);
}

TEST(LogWriterTest, ReopeningEndsTheFirstLogAndBeginsANewOne)
{
    TempFile first;
    TempFile second;
    const TranslationStartEvent start;
    const TranslationEndEvent end;
    LogXMLDumper dumper;
    ASSERT_TRUE(dumper.OpenFile(first.Path16()));
    dumper.Write(&start);
    ASSERT_TRUE(dumper.OpenFile(second.Path16()));
    EXPECT_EQ(first.Bytes(), DumpedLog({&start}));
    // The header is in the file as soon as OpenFile returns, before the first record.
    EXPECT_EQ(second.Bytes(), kHeader);

    // Class numbers begin anew with each log.
    dumper.Write(&end);
    ASSERT_TRUE(dumper.OpenFile(second.Path16()));   // the same path: truncated
    dumper.Write(&start);
    // Opening another file is what ends the second log, so its bytes can be compared as a complete
    // one. The end event written to it earlier must be gone.
    ASSERT_TRUE(dumper.OpenFile(first.Path16()));
    EXPECT_EQ(second.Bytes(), DumpedLog({&start}));
}

TEST(LogWriterTest, AFileThatCannotBeOpenedRecordsNothing)
{
    // Three ways to fail: a missing folder, a device that opens but refuses every write for lack
    // of space, and an empty path. For /dev/full, OpenFile can return false only if it notices
    // that the header was not written.
    for (const char16_t* path : {u"/nonexistent-folder/log.xml", u"/dev/full", u""}) {
        SCOPED_TRACE(UTF8String(UTF16String(path)).Value());
        LogXMLDumper dumper;
        EXPECT_FALSE(dumper.OpenFile(UTF16String(path)));
        const TranslationStartEvent start;
        dumper.Write(&start);

        LogDumpEventListener listener{UTF16String(path)};
        const TranslationProgressEvent progress(10, "ten");
        // The constructor cannot return an error, so the listener must stay usable without a file.
        // It still answers Continue, so a log that cannot be written does not stop the
        // translation.
        EXPECT_EQ(listener.OnEvent(&progress), TranslationProgressEvent::kProgressResponse_Continue);
        listener.OnEvent(&start);
        listener.SetListenEventSeverity(ITranslationEventListener::kListenType_All);
        // Unlike a listener with an open file, this one does not take the new mask and still
        // reports the default.
        EXPECT_EQ(listener.ListenEventSeverity(), ITranslationEventListener::kListenType_Severities0To3);
    }
    EXPECT_FALSE(std::filesystem::exists("/nonexistent-folder"));

    // A failed OpenFile ends the log held before it.
    TempFile file;
    LogXMLDumper dumper;
    ASSERT_TRUE(dumper.OpenFile(file.Path16()));
    EXPECT_FALSE(dumper.OpenFile(u"/nonexistent-folder/log.xml"));
    EXPECT_EQ(file.Bytes(), std::string(kHeader) + kEnd);
}

// The file stops growing at a size limit, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // By default SIGXFSZ kills the process. Ignored, it lets a write beyond the limit fail
        // with an error that the writer can see, so this must come before the limit is set.
        m_handler = ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit limit = m_before;
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor may
        // raise the soft one again without privileges.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Limit and handler belong to the whole process, so both are restored here, the limit first
    // while the signal is still ignored.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        ::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_before{};
    sighandler_t m_handler;
};

TEST(LogWriterTest, AFileThatStopsTakingBytesKeepsTheRecordsBeforeIt)
{
    const TranslationStartEvent start;
    const TranslationProgressEvent progress;
    const std::string oneRecord = DumpedLog({&start});
    TempFile file;
    {
        // Room for the header, the first record and part of the second.
        const FileSizeLimit limit(oneRecord.size() + 20);
        // Declared after the limit and so destroyed before it: the closing end tag is also
        // refused.
        LogXMLDumper dumper;
        ASSERT_TRUE(dumper.OpenFile(file.Path16()));
        for (int i = 0; i < 50; ++i) {
            // The cast gives both branches a common pointer type. The many later events check that
            // nothing is added once writing has failed.
            dumper.Write(i == 0 ? static_cast<const Event*>(&start) : &progress);
        }
    }
    const std::string bytes = file.Bytes();
    EXPECT_EQ(bytes.size(), oneRecord.size() + 20);
    // The second record starts where the end tag of the one-record log would stand, so the
    // comparison stops before that tag.
    EXPECT_EQ(bytes.substr(0, oneRecord.size() - std::string(kEnd).size()),
              oneRecord.substr(0, oneRecord.size() - std::string(kEnd).size()));
    EXPECT_EQ(ReadBack(file).size(), 1u);
}

TEST(LogWriterTest, ImmediateFlushPutsEachRecordInTheFileAtOnce)
{
    const TranslationStartEvent start;
    for (const bool immediate : {true, false}) {
        SCOPED_TRACE(immediate);
        TempFile file;
        {
            LogXMLDumper dumper;
            dumper.SetImmediateFlush(immediate);
            ASSERT_TRUE(dumper.OpenFile(file.Path16()));
            dumper.Write(&start);
            // Without immediate flush the record may still be in a buffer, so nothing is claimed
            // about the file until the writer is gone.
            if (immediate) {
                // A reader beside the writer gets the record already.
                EXPECT_EQ(ReadBack(file).size(), 1u);
            }
        }
        EXPECT_EQ(file.Bytes(), DumpedLog({&start}));
    }
}

TEST(LogWriterTest, APathOutsideAsciiNamesExactlyThatFile)
{
    const TempFile base;   // a unique name to make a folder of
    const std::string folder = base.Path() + "-\xC3\xA9t\xC3\xA9";
    std::filesystem::create_directory(folder);
    // The name holds a two-byte character and a four-byte one, U+1F600, which becomes the
    // surrogate pair D83D DE00 in UTF-16. Both must come back as the same bytes in the file name.
    const std::string name = "l\xC3\xB6g \xF0\x9F\x98\x80.xml";
    const TranslationStartEvent start;
    {
        LogDumpEventListener listener(UTF16String(UTF8String((folder + "/" + name).c_str())));
        listener.OnEvent(&start);
    }
    // Listing the folder, rather than testing for the name, also exposes a file created under a
    // mangled name.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::filesystem::remove_all(folder);
    EXPECT_EQ(names, std::vector<std::string>{name});
}

}  // namespace
}  // namespace Zel
