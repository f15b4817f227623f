// The texts MessageProvider renders for each exception and event class from a
// fixture resource file, the empty-table behaviour, locales, and the resource
// texts that are not valid formats for their overload.
#include <ctime>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <boost/format/exceptions.hpp>
#include <gtest/gtest.h>

#include "tests/events/EventTestSupport.h"   // MakeTime, U16, U8
#include "tests/events/ResourceFile.h"
#include "zel/events/Events.h"
#include "zel/events/Exceptions.h"
#include "zel/events/IStringProvider.h"
#include "zel/events/MessageProvider.h"
#include "zel/events/OnDemandInstallException.h"

namespace Zel::test {
namespace {

using Resources = std::vector<std::pair<unsigned int, std::string>>;

// One text per resource the provider asks for; each names itself, so that a
// wrong id shows in the result.
Resources FixtureResources()
{
    // A doubled percent sign stands for a literal one: 1002 filled with 40 and "writing faces"
    // gives "progress 40% writing faces". Short texts such as 1013 and 1019 are inserted as
    // arguments into longer ones. 1159 is the line a conversion event writes for a message.
    Resources resources = {
        {1000, "start %1%"},
        {1001, "end %1%"},
        {1002, "progress %1%%% %2%"},
        {1003, "object %1% %2% from %3% to %4%"},
        {1004, "stitch %1% %2% %3% %4% %5%"},
        {1005, "kernel error %1%"},
        {1006, "%1% refers to %2%"},
        {1008, "error: %1%"},
        {1009, "object %1%"},
        {1010, "failed in %1%"},
        {1011, "out of memory in %1%"},
        {1012, "info"},
        {1013, "warning"},
        {1014, "error"},
        {1015, "sev0"},
        {1016, "sev5"},
        {1017, "sev3"},
        {1018, "sev4"},
        {1019, "producer"},
        {1020, "consumer"},
        {1021, "nowhere"},
        {1159, "%1%/%2%/%3%"},
    };
    for (unsigned int id = 1022; id <= 1039; ++id) {
        // 1022 and 1029 to 1032 carry no placeholder, while the others name the file: 1023 becomes
        // "F1023 %1%" and 1030 just "F1030". The expected file error texts below depend on this
        // split.
        const bool withFile = id != 1022 && (id < 1029 || id > 1032);
        resources.emplace_back(id, "F" + std::to_string(id) + (withFile ? " %1%" : ""));
    }
    // Fifty texts serve the message types 0 to 50. Type 4 has none, so the ids above it move down
    // by one: type 3 uses 1103, type 5 uses 1104 and type 50 uses 1149.
    for (unsigned int id = 1100; id <= 1149; ++id)
        resources.emplace_back(id, "type" + std::to_string(id));
    for (unsigned int id = 1160; id <= 1167; ++id)
        resources.emplace_back(id, "result" + std::to_string(id));
    return resources;
}

// "%c" in the C library's locale, as the provider writes times.
std::u16string CTime(const Time& time)
{
    char buffer[80];
    // Returns the length without the terminator, or 0 when the text does not fit. The buffer's
    // contents are then unspecified, so the string below is built from the size and not from the
    // terminator.
    const size_t size = std::strftime(buffer, sizeof buffer, "%c", &time.Value());
    return U16(UTF16String(UTF8String(std::string(buffer, size).c_str())));
}

// Start and end differ in hour, minute and second, so a text that swapped them would not compare
// equal.
const Time kStart = MakeTime(10, 0, 0);
const Time kEnd = MakeTime(11, 30, 5);

template <class E>
std::shared_ptr<E> WithObject(const char* id)
{
    auto event = std::make_shared<E>();
    event->SetObjectId(id);
    event->SetStartTime(kStart);
    event->SetEndTime(kEnd);
    return event;
}

std::shared_ptr<const Event> Stitch(StitchEvent::StitchResultEnum result)
{
    auto event = WithObject<StitchEvent>("s-1");
    event->SetStitchResult(result);
    return event;
}

std::shared_ptr<const Event> Conversion(const std::vector<GeomProcessMessage>& messages,
                                        Event::EventSeverityEnum severity = Event::kEventSeverity_Error)
{
    auto event = WithObject<KirmConversionEvent>("k-1");
    GeomProcessMessageSet set;
    for (const auto& message : messages)
        set.Add(message);
    event->SetKirmErrorList(set);
    event->SetEventSeverity(severity);
    return event;
}

GeomProcessMessage Finding(int32_t severity, int32_t type, const char* dataId, const char16_t* debug = u"")
{
    GeomProcessMessage message(static_cast<GeomProcessMessage::SeverityEnum>(severity),
                               static_cast<GeomProcessMessage::MessageTypeEnum>(type), dataId);
    UTF16String text(debug);
    message.SetDebugString(text);
    return message;
}

// Keeps the object by value with its static type, so nothing is sliced and the case outlives the
// temporary it was built from. The provider comes in at call time, which lets one table of cases
// run against the fixture file and against empty tables.
template <class E>
std::function<UTF16String(IMessageProvider*)> Rendered(E object)
{
    return [object = std::move(object)](IMessageProvider* provider) { return object.Message(provider); };
}

// Some events are copied only by Clone; keep them on the heap.
std::function<UTF16String(IMessageProvider*)> RenderedEvent(std::shared_ptr<const Event> event)
{
    return [event](IMessageProvider* provider) { return event->Message(provider); };
}

std::function<UTF16String(IMessageProvider*)> RenderedEvent(const Event& event)
{
    // Clones because the argument may be a temporary that is gone before the case is rendered. The
    // clone must carry the time stamp too, since the start and end cases compare with the
    // original's.
    return RenderedEvent(std::shared_ptr<const Event>(event.Clone()));
}

struct TextCase {
    // Also serves as a key: the empty-table test picks its special cases by full name and by the
    // prefix "KirmConversionEvent", so a renamed case can land in the wrong branch there.
    const char* name;
    std::function<UTF16String(IMessageProvider*)> render;
    std::u16string expected;
};

FileException FileError(int32_t code, const char16_t* name)
{
    FileException e;
    e.SetErrorCode(static_cast<FileException::FileErrorCodeEnum>(code));
    e.SetFileName(name);
    return e;
}

std::vector<TextCase> FixtureCases()
{
    const std::u16string start = CTime(kStart), end = CTime(kEnd);
    // The expected texts read the time stamps back from these same objects. Taking the clock a
    // second time could give a different second.
    TranslationStartEvent started;
    TranslationEndEvent ended;
    KirmException kernel;
    kernel.SetKirmErrorNumber(-31);
    ObjectException object;
    object.SetObjectId("part-17");

    // Unknown values fall back instead of failing: location 9 gives "nowhere", and stitch result
    // 12 gives "info" and text 1160. Of the seven findings in the large conversion case, four
    // leave a line. Severity 5 with a debug text is dropped, while severity 9 keeps its line
    // despite one and shows as sev0. Types 4 and 51 have no text and are dropped too. A conversion
    // left without lines still has its heading and a line break.
    return {
        {"HttpException", Rendered(HttpException(503, "Service Unavailable")), u""},
        {"NumericConverterException", Rendered(NumericConverterException("size_t", "unsigned long")), u""},
        {"SnapshotException", Rendered(SnapshotException()), u""},
        {"OutOfMemoryException, producer",
         Rendered(OutOfMemoryException(TranslationFailedException::kLocation_Producer)), u"out of memory in producer"},
        {"OutOfMemoryException, unspecified", Rendered(OutOfMemoryException()), u"out of memory in nowhere"},
        {"TranslationFailedException, consumer",
         Rendered(TranslationFailedException(TranslationFailedException::kLocation_Consumer)), u"failed in consumer"},
        {"TranslationFailedException, unknown",
         Rendered(TranslationFailedException(TranslationFailedException::kLocation_Unknown)), u"failed in nowhere"},
        {"TranslationFailedException, out of range",
         Rendered(TranslationFailedException(static_cast<TranslationFailedException::LocationEnum>(9))),
         u"failed in nowhere"},
        {"ObjectException", Rendered(object), u"object part-17"},
        {"GeneralException", Rendered(GeneralException("wall 7 has no profile \xC3\xA9")),
         u"error: wall 7 has no profile \u00e9"},
        {"CircularReferenceException", Rendered(CircularReferenceException("inst-1", "asm-1")),
         u"inst-1 refers to asm-1"},
        {"KirmException", Rendered(kernel), u"kernel error -31"},
        {"ExceptionEvent with a file error",
         RenderedEvent(ExceptionEvent(ExceptionEvent::kEventType_FileError, FileError(1, u"a.dwg"))),
         u"F1023 a.dwg"},
        {"ExceptionEvent without exception", RenderedEvent(ExceptionEvent()), u""},
        {"ExceptionEvent with an exception that carries its text",
         RenderedEvent(ExceptionEvent(ExceptionEvent::kEventType_FileError, OnDemandInstallException(7, u"payload"))),
         u"payload"},
        {"StitchEvent, warning", RenderedEvent(Stitch(StitchEvent::kStitchResult_Warning)),
         u"stitch s-1 warning " + start + u" " + end + u" result1164"},
        {"StitchEvent, error", RenderedEvent(Stitch(StitchEvent::kStitchResult_Error7)),
         u"stitch s-1 error " + start + u" " + end + u" result1167"},
        {"StitchEvent, out of range",
         RenderedEvent(Stitch(static_cast<StitchEvent::StitchResultEnum>(12))),
         u"stitch s-1 info " + start + u" " + end + u" result1160"},
        {"KirmConversionEvent without messages", RenderedEvent(Conversion({}, Event::kEventSeverity_Warning)),
         u"object k-1 warning from " + start + u" to " + end + u"\n"},
        {"KirmConversionEvent with messages",
         RenderedEvent(Conversion({
             Finding(1, 0, "d0"),
             Finding(5, 1, "skipped: diagnostic with a debug text", u"debug"),
             Finding(5, 50, "d50"),
             Finding(2, 4, "skipped: type without text"),
             Finding(9, 5, "d5", u"debug"),
             Finding(3, 51, "skipped: type above the table"),
             Finding(4, 3, "d3"),
         })),
         u"object k-1 error from " + start + u" to " + end +
             u"\n  error/d0/type1100\n  sev5/d50/type1149\n  sev0/d5/type1104\n  sev4/d3/type1103\n"},
        {"KirmConversionEvent whose messages all have type 4",
         RenderedEvent(Conversion({Finding(1, 4, "a"), Finding(2, 4, "b")}, Event::kEventSeverity_Verbose)),
         u"object k-1 info from " + start + u" to " + end + u"\n"},
        {"TranslationProgressEvent", RenderedEvent(TranslationProgressEvent(40, "writing faces")),
         u"progress 40% writing faces"},
        {"TranslationEndEvent", RenderedEvent(ended), u"end " + CTime(ended.TimeStamp())},
        {"TranslationStartEvent", RenderedEvent(started), u"start " + CTime(started.TimeStamp())},
    };
}

class MessageProviderTest : public ::testing::Test {
protected:
    MessageProviderTest() : m_file(ResourceXml(FixtureResources(), "C.UTF-8")), m_provider(m_file.Path16()) {}

    // Must stay declared before the provider: members are built in order of declaration, and the
    // provider's constructor needs the path of a file that already exists.
    TempFile m_file;
    MessageProvider m_provider;
};

TEST_F(MessageProviderTest, RendersEveryClassFromTheFixtureFile)
{
    for (const TextCase& c : FixtureCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(U16(c.render(&m_provider)), c.expected);
    }
}

TEST_F(MessageProviderTest, RendersEveryFileErrorCode)
{
    // Codes 3 to 16 map to 1021 plus the code, so 3 gives 1024 and 16 gives 1037. Outside that
    // run, 1 gives 1023, 2 gives 1038 and 17 gives 1039, while -1, 0 and 18 fall back to 1022.
    const struct {
        int32_t code;
        std::u16string expected;
    } cases[] = {
        {-1, u"F1022"},         {0, u"F1022"},          {1, u"F1023 f.x"},      {2, u"F1038 f.x"},
        {3, u"F1024 f.x"},      {4, u"F1025 f.x"},      {5, u"F1026 f.x"},      {6, u"F1027 f.x"},
        {7, u"F1028 f.x"},      {8, u"F1029"},          {9, u"F1030"},          {10, u"F1031"},
        {11, u"F1032"},         {12, u"F1033 f.x"},     {13, u"F1034 f.x"},     {14, u"F1035 f.x"},
        {15, u"F1036 f.x"},     {16, u"F1037 f.x"},     {17, u"F1039 f.x"},     {18, u"F1022"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(U16(FileError(c.code, u"f.x").Message(&m_provider)), c.expected);
    }
}

TEST_F(MessageProviderTest, HttpExceptionTextIsItsOwnOnlyWithoutProvider)
{
    const HttpException e(503, "Service Unavailable");
    // A provider takes precedence even though it has no text for this class: the result is empty,
    // not the status text held in the exception.
    EXPECT_EQ(U16(e.Message(&m_provider)), u"");
    EXPECT_EQ(U16(e.Message(nullptr)), u"Service Unavailable");
}

TEST_F(MessageProviderTest, OneProviderServesSeveralThreads)
{
    const GeneralException e("shared");
    std::vector<std::thread> threads;
    // One slot per thread, sized before the first thread starts, so the counters need no lock and
    // no reallocation moves them.
    std::vector<int> wrong(4, 0);
    for (size_t t = 0; t < wrong.size(); ++t) {
        // t is copied because the loop changes it while the thread runs. The rest is captured by
        // reference and stays alive until the joins below.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i)
                wrong[t] += U16(e.Message(&m_provider)) != u"error: shared";
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (const int count : wrong)
        EXPECT_EQ(count, 0);
}

TEST(MessageProviderEmptyTableTest, EveryTextIsEmptyButTheConversionLines)
{
    // A well-formed file without entries and a file that is no resource file must behave alike:
    // the provider is still constructed, and its texts come out empty.
    for (const std::string& xml : {ResourceXml({}, "C"), std::string("not a resource file")}) {
        TempFile file(xml);
        MessageProvider provider(file.Path16());
        for (const TextCase& c : FixtureCases()) {
            SCOPED_TRACE(c.name);
            const std::u16string text = U16(c.render(&provider));
            // The layout around the texts does not come from the table. One line break ends the
            // empty heading, and each of the four findings that are kept adds two spaces and a
            // line break, five breaks in all.
            if (std::string(c.name) == "KirmConversionEvent with messages")
                EXPECT_EQ(text, u"\n  \n  \n  \n  \n");
            else if (std::string(c.name).starts_with("KirmConversionEvent"))
                EXPECT_EQ(text, u"\n");
            else if (std::string(c.name) == "ExceptionEvent with an exception that carries its text")
                EXPECT_EQ(text, u"payload");
            else
                EXPECT_EQ(text, u"");
        }
    }
}

TEST(MessageProviderLocaleTest, UnknownOrPathLocaleNamesAreBadLocaleNames)
{
    for (const char* name : {"English_United States.1252", "xx_YY.UTF-8", "/usr/lib/locale/C.utf8"}) {
        SCOPED_TRACE(name);
        TempFile file(ResourceXml({{1008, "error: %1%"}}, name));
        MessageProvider provider(file.Path16());
        // The name is handed back as given; a bad one shows up with the first text that is
        // rendered, not on construction.
        EXPECT_EQ(U8(provider.GetIStringProvider()->GetLocale()), name);
        try {
            // Written with try and catch because the message is compared as well as the type. If
            // nothing is thrown, control runs on to ADD_FAILURE.
            GeneralException("x").Message(&provider);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "bad locale name");
        }
        // Texts that are not rendered do not need the locale.
        EXPECT_EQ(U16(HttpException(500, "x").Message(&provider)), u"");
        EXPECT_EQ(U16(ExceptionEvent().Message(&provider)), u"");
    }
}

TEST(MessageProviderLocaleTest, KnownAndDefaultLocalesRender)
{
    for (const char* name : {"C", "POSIX", "C.UTF-8", ""}) {
        SCOPED_TRACE(name);
        TempFile file(ResourceXml({{1005, "kernel error %1$+d"}}, name));
        MessageProvider provider(file.Path16());
        KirmException e;
        // Seven digits are enough for a locale with digit grouping to show its separators; the
        // expected text has none. The + flag in the resource text forces the sign.
        e.SetKirmErrorNumber(1234567);
        EXPECT_EQ(U16(e.Message(&provider)), u"kernel error +1234567");
    }
}

// The two failures are separate exception types in Boost.Format, neither derived from the other,
// so one cannot pass for the other.
enum class Outcome { kText, kTooFewArgs, kBadFormat };

struct FormatCase {
    std::string text;
    Outcome outcome;
    std::u16string expected = u"";
};

// Renders `c.text` as resource `id`, beside `others`, through `render`.
void ExpectFormat(const FormatCase& c, unsigned int id, const std::function<UTF16String(IMessageProvider*)>& render,
                  Resources others = {})
{
    SCOPED_TRACE(c.text);
    others.emplace_back(id, c.text);
    // The plain C locale keeps locale errors out of the way, so that the exceptions checked below
    // come from the format.
    TempFile file(ResourceXml(others, "C"));
    MessageProvider provider(file.Path16());
    switch (c.outcome) {
    case Outcome::kText:
        EXPECT_EQ(U16(render(&provider)), c.expected);
        break;
    case Outcome::kTooFewArgs:
        EXPECT_THROW(render(&provider), boost::io::too_few_args);
        break;
    case Outcome::kBadFormat:
        EXPECT_THROW(render(&provider), boost::io::bad_format_string);
        break;
    }
}

TEST(MessageProviderFormatTest, TextsThatDoNotFitTheirArgumentsRaiseFormatErrors)
{
    // One argument, "x", is on offer. A placeholder number without an argument means too few
    // arguments, however large it is: 999999999 counts like 2. A width or precision of that size
    // is a bad format instead, as is mixing numbered and sequential placeholders in "%1% %s". In
    // "%1%%|8t|#" the tabulation pads to column 8, so x is followed by seven blanks.
    const FormatCase cases[] = {
        {"no placeholder", Outcome::kText, u"no placeholder"},
        {"%%1%% and %1%", Outcome::kText, u"%1% and x"},
        {"%s!", Outcome::kText, u"x!"},
        {"[%1$-4s]", Outcome::kText, u"[x   ]"},
        {"[%|1$4|]", Outcome::kText, u"[   x]"},
        {"[%1$.0s]", Outcome::kText, u"[]"},
        {"%1$I64d %1$hhs", Outcome::kText, u"x x"},
        {"%n%1%", Outcome::kText, u"x"},
        {"%1%%|8t|#", Outcome::kText, u"x       #"},
        {"%1% %2%", Outcome::kTooFewArgs},
        {"%s %s", Outcome::kTooFewArgs},
        {"%999999999%", Outcome::kTooFewArgs},
        {"%99999999999999999999%", Outcome::kTooFewArgs},
        {"%99999999999999999999$s", Outcome::kTooFewArgs},
        {"%1$999999999s", Outcome::kBadFormat},
        {"%99999999999999999999s", Outcome::kBadFormat},
        {"%1$1025s", Outcome::kBadFormat},
        {"%1$.99999999999999999999s", Outcome::kBadFormat},
        {"%|999999999t|", Outcome::kBadFormat},
        {"%999999999T-", Outcome::kBadFormat},
        {"50%", Outcome::kBadFormat},
        {"%9999999999", Outcome::kBadFormat},
        {"%q", Outcome::kBadFormat},
        {"%1% %s", Outcome::kBadFormat},
        {"%1$I3d", Outcome::kBadFormat},
        {"%|1$s", Outcome::kBadFormat},
        {"%|1%|", Outcome::kBadFormat},
    };
    const auto render = Rendered(GeneralException("x"));
    for (const FormatCase& c : cases)
        ExpectFormat(c, 1008, render);

    // Width 1024 is accepted where the table above has 1025 refused. x is padded to 1024
    // characters, and the two brackets make 1026.
    TempFile wide(ResourceXml({{1008, "[%1$1024s]"}}, "C"));
    MessageProvider provider(wide.Path16());
    EXPECT_EQ(GeneralException("x").Message(&provider).Length(), 1026u);
}

// Boost.Format counts the directives of a text before it parses it, and that
// count reads the fill '%' of "%T%" and the '%' after it as "%%". Each text
// below either renders or is refused; none may write past the formatter's
// items.
TEST(MessageProviderFormatTest, TabulationsFilledWithPercentNeverOverrunTheFormatter)
{
    // "%T%%s" is counted as one directive but parses into two, the tabulation and %s. Fifty copies
    // widen the gap to fifty items, which spare room in the formatter is less likely to hide.
    std::string repeated;
    for (int i = 0; i < 50; ++i)
        repeated += "%T%%s";
    // In "%T%%%s" the tabulation takes the first percent sign after T as its fill, the next two
    // make a literal one, and s is plain text. "%s%4T%|" fills up to column 4: x, three percent
    // signs, then the bar.
    const FormatCase cases[] = {
        {"%T%%s", Outcome::kBadFormat},
        {repeated, Outcome::kBadFormat},
        {"%T%%1%", Outcome::kBadFormat},
        {"%T%%%%s", Outcome::kBadFormat},
        {"%1$T%%1%", Outcome::kBadFormat},
        {"%T%%%s", Outcome::kText, u"%s"},
        {"%T%s", Outcome::kText, u"s"},
        {"%T%%n%s", Outcome::kText, u"x"},
        {"%|T%|%s", Outcome::kText, u"x"},
        {"%s%4T%|", Outcome::kText, u"x%%%|"},
    };
    const auto render = Rendered(GeneralException("x"));
    for (const FormatCase& c : cases)
        ExpectFormat(c, 1008, render);
}

TEST(MessageProviderFormatTest, ArgumentsWithoutPlaceholderAreDropped)
{
    ExpectFormat({"%1% %2% %3%", Outcome::kTooFewArgs}, 1006, Rendered(CircularReferenceException("a", "b")));
    ExpectFormat({"%1%", Outcome::kText, u"a"}, 1006, Rendered(CircularReferenceException("a", "b")));
    // A stitch text gets five arguments, and the last three go unused here. The second is itself
    // looked up as a text, so 1013 has to be in the file, or it would come out empty.
    ExpectFormat({"%1%-%2%", Outcome::kText, u"s-1-warning"}, 1004,
                 RenderedEvent(Stitch(StitchEvent::kStitchResult_Warning)), {{1013, "warning"}});
    // A broken line of a conversion event fails the whole text.
    ExpectFormat({"%4%", Outcome::kTooFewArgs}, 1159, RenderedEvent(Conversion({Finding(1, 0, "d")})));
}

TEST(MessageProviderFormatTest, OutputThatRepeatsItsArgumentsWithoutBoundIsRefused)
{
    std::string repeated;
    for (int i = 0; i < 1000; ++i)
        repeated += "%1%";
    // A thousand placeholders times 10000 characters would make ten million, which is refused. The
    // same text with a one-character argument gives 1000 characters and renders, so the number of
    // placeholders alone is not the reason.
    const std::string longText(10000, 'a');
    ExpectFormat({repeated, Outcome::kBadFormat}, 1008, Rendered(GeneralException(longText.c_str())));
    ExpectFormat({repeated, Outcome::kText, std::u16string(1000, u'b')}, 1008, Rendered(GeneralException("b")));

    // One large argument, used once, is not a blow-up.
    const std::string huge(3u << 20, 'h');
    TempFile file(ResourceXml({{1008, "%1%"}}, "C"));
    MessageProvider provider(file.Path16());
    // 3 << 20 is 3145728 characters, far more than the refused argument's 10000, and still comes
    // out whole because a single placeholder repeats nothing.
    EXPECT_EQ(GeneralException(huge.c_str()).Message(&provider).Length(), huge.size());
}

}  // namespace
}  // namespace Zel::test
