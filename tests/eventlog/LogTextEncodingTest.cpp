// Texts outside the Basic Multilingual Plane, lone surrogates and bytes that
// are no UTF-8: every log is well-formed XML that an ordinary XML parser
// reads, and logs written before, with one three-byte sequence per
// surrogate, still read back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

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

namespace xc = xercesc;
using test::DumpedLog;
using test::Fields;
using test::TempFile;

// Collects the first error of a parse; well-formedness errors are fatal.
class FirstError : public xc::DefaultHandler {
public:
    std::string message;

    void error(const xc::SAXParseException& e) override { Note(e); }
    void fatalError(const xc::SAXParseException& e) override { Note(e); }

private:
    void Note(const xc::SAXParseException& e)
    {
        if (message.empty()) {
            char* text = xc::XMLString::transcode(e.getMessage());
            message = "line " + std::to_string(e.getLineNumber()) + ": " + text;
            xc::XMLString::release(&text);
        }
    }
};

// Empty when the bytes are a well-formed XML document; the parser's first
// complaint otherwise.
std::string XmlError(const std::string& bytes)
{
    xc::XMLPlatformUtils::Initialize();
    std::string message;
    {
        std::unique_ptr<xc::SAX2XMLReader> parser(xc::XMLReaderFactory::createXMLReader());
        parser->setFeature(xc::XMLUni::fgSAX2CoreValidation, false);
        parser->setFeature(xc::XMLUni::fgSAX2CoreNameSpaces, false);
        parser->setFeature(xc::XMLUni::fgXercesLoadExternalDTD, false);
        FirstError handler;
        parser->setContentHandler(&handler);
        parser->setErrorHandler(&handler);
        const xc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(bytes.data()), bytes.size(), "log");
        try {
            parser->parse(source);
        } catch (const xc::SAXParseException&) {
        }
        message = handler.message;
    }
    xc::XMLPlatformUtils::Terminate();
    return message;
}

// Times that read back as written: one never set reads as the time of reading.
void SetTimes(ObjectProcessEvent& e)
{
    e.SetStartTime(Time(test::CalendarFields(2024, 3, 1, 9, 4, 5)));
    e.SetEndTime(Time(test::CalendarFields(2024, 3, 1, 9, 4, 6)));
}

std::vector<std::string> ReadBack(const std::string& bytes)
{
    return test::ReadBack(TempFile(bytes));
}

std::vector<std::string> FieldsOf(const std::vector<const Event*>& events)
{
    std::vector<std::string> fields;
    for (const Event* event : events) {
        fields.push_back(Fields(*event));
    }
    return fields;
}

// U+1F600, U+20000 (an ideograph of extension B) and U+1D11E, in both forms.
const char16_t kWide16[] = u"a\U0001F600 \U00020000\U0001D11E";
const char kWide8[] = "a\xF0\x9F\x98\x80 \xF0\xA0\x80\x80\xF0\x9D\x84\x9E";

// One event of each kind of text: messages, object names, exception texts,
// workdata pairs.
struct WideTexts {
    WideTexts()
    {
        warning.SetObjectId(kWide8);
        SetTimes(warning);
        SetTimes(kirm);
        GeomProcessMessageSet messages;
        messages.Add(GeomProcessMessage(kWide16, kWide8));
        kirm.SetKirmErrorList(messages);
        FileException file;
        file.SetFileName(kWide16);
        fileFailure = std::make_unique<ExceptionEvent>(ExceptionEvent::kEventType_FileError, file);
        workdata.SetProducerName(kWide8);
        workdata.AddOption(kWide16, u"x");
        workdata.AddCustomData(u"y", kWide16);
        counts.SetComponentName(kWide8);
        counts.SetCountingResult(kWide8, 3);
    }

    std::vector<const Event*> Events() const
    {
        return {&warning, &kirm, fileFailure.get(), &general, &workdata, &counts};
    }

    GeneralWarningEvent warning{kComponentRole_Unspecified, kWide16};
    KirmConversionEvent kirm;
    std::unique_ptr<ExceptionEvent> fileFailure;
    ExceptionEvent general{ExceptionEvent::kEventType_FileError, GeneralException(kWide8)};
    ProducerWorkdata workdata;
    ObjectCountsWorkdata counts;
};

TEST(LogTextEncodingTest, CharactersBeyondTheBmpAreWellFormedUtf8AndReadBack)
{
    const WideTexts texts;
    const std::string bytes = DumpedLog(texts.Events());
    EXPECT_EQ(XmlError(bytes), "");
    // Each character of a UTF-16 text is its own four-byte sequence; no
    // surrogate is encoded by itself.
    EXPECT_NE(bytes.find("<strData>a\xF0\x9F\x98\x80 \xF0\xA0\x80\x80\xF0\x9D\x84\x9E</strData>"), std::string::npos);
    EXPECT_EQ(bytes.find("\xED\xA0"), std::string::npos);
    EXPECT_EQ(bytes.find("\xED\xB0"), std::string::npos);
    EXPECT_EQ(ReadBack(bytes), FieldsOf(texts.Events()));
}

// Written by the rule of earlier versions: the option's value U+1F600 as the
// three-byte sequences of its two surrogates.
const char kOlderLog[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
    "<!DOCTYPE boost_serialization>\n"
    "<boost_serialization signature=\"serialization::archive\" version=\"20\">\n"
    "<e class_id=\"0\" class_name=\"ConsumerWorkdata\" tracking_level=\"0\" version=\"0\">\n"
    "\t<WorkdataEvent class_id=\"1\" tracking_level=\"0\" version=\"0\">\n"
    "\t\t<Event class_id=\"2\" tracking_level=\"0\" version=\"0\"></Event>\n"
    "\t\t<m_severity>3</m_severity>\n"
    "\t\t<v1 class_id=\"3\" tracking_level=\"0\" version=\"0\">\n"
    "\t\t\t<count>1</count>\n"
    "\t\t\t<item_version>0</item_version>\n"
    "\t\t\t<item class_id=\"4\" tracking_level=\"0\" version=\"0\">\n"
    "\t\t\t\t<strData>a</strData>\n"
    "\t\t\t</item>\n"
    "\t\t</v1>\n"
    "\t\t<v2>\n"
    "\t\t\t<count>1</count>\n"
    "\t\t\t<item_version>0</item_version>\n"
    "\t\t\t<item>\n"
    "\t\t\t\t<strData>\xED\xA0\xBD\xED\xB8\x80 \xED\xA1\x80\xED\xB0\x80</strData>\n"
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
    "\t<m_sConsumerName class_id=\"5\" tracking_level=\"0\" version=\"0\">\n"
    "\t\t<strData>W\xC3\x83\xC2\xBC</strData>\n"
    "\t</m_sConsumerName>\n"
    "\t<m_sFileExtension>\n"
    "\t\t<strData></strData>\n"
    "\t</m_sFileExtension>\n"
    "</e>\n"
    "</boost_serialization>";

TEST(LogTextEncodingTest, ALogOfTheOlderRuleReadsBackEqual)
{
    ConsumerWorkdata workdata;
    workdata.SetConsumerName("W\xC3\xBC");
    workdata.AddOption(u"a", u"\U0001F600 \U00020000");
    EXPECT_NE(XmlError(kOlderLog), "");   // why the rule changed
    EXPECT_EQ(ReadBack(kOlderLog), FieldsOf({&workdata}));
    // Written again, it takes the form of today, and only its text changes.
    std::string today = kOlderLog;
    today.replace(today.find("\xED\xA0\xBD"), 13, "\xF0\x9F\x98\x80 \xF0\xA0\x80\x80");
    EXPECT_EQ(DumpedLog({&workdata}), today);
}

// U+FFFD as a UTF-16 text and as the bytes of a UTF8String.
constexpr char16_t kFffd = 0xFFFD;
#define FFFD8 "\xEF\xBF\xBD"

struct BadText {
    const char* what;
    std::u16string units;     // a UTF-16 text as given
    std::u16string units2;    // and as it reads back
    std::string bytes;        // a UTF-8 text as given
    std::string bytes2;       // and as it reads back
};

// One event of each kind of text, holding a UTF-16 and a UTF-8 text.
struct BadTextEvents {
    BadTextEvents(const std::u16string& units16, const std::string& bytes8)
        : units(units16.data(), units16.size()), bytes(bytes8.data(), bytes8.size())
    {
        warning.SetObjectId(bytes);
        SetTimes(warning);
        FileException file;
        file.SetFileName(units);
        fileFailure = std::make_unique<ExceptionEvent>(ExceptionEvent::kEventType_FileError, file);
        workdata.SetConsumerName(bytes);
        workdata.AddOption(units, units);
    }

    std::vector<const Event*> Between(const Event& start, const Event& end) const
    {
        return {&start, &warning, fileFailure.get(), &general, &workdata, &end};
    }

    UTF16String units;
    UTF8String bytes;
    GeneralWarningEvent warning{kComponentRole_Unspecified, units};
    std::unique_ptr<ExceptionEvent> fileFailure;
    ExceptionEvent general{ExceptionEvent::kEventType_FileError, GeneralException(bytes)};
    ConsumerWorkdata workdata;
};

TEST(LogTextEncodingTest, LoneSurrogatesAndIllFormedUtf8BecomeReplacementCharacters)
{
    const std::vector<BadText> cases = {
        {"lone high, lone low", {u'a', 0xD83D, u'b', 0xDE00}, {u'a', kFffd, u'b', kFffd}, "ok", "ok"},
        {"high at the end, low first", {0xDE00, u'x', 0xD800}, {kFffd, u'x', kFffd}, "\xC3\xA9", "\xC3\xA9"},
        {"two highs before a low", {0xD83D, 0xD83D, 0xDE00}, {kFffd, 0xD83D, 0xDE00}, "\xFF\xFE\x80", FFFD8 FFFD8 FFFD8},
        {"cut short, overlong", {u'y'}, {u'y'}, "\xE2\x82" "A\xC0\xAF", FFFD8 "A" FFFD8 FFFD8},
        {"encoded surrogate, past U+10FFFF", {u'z'}, {u'z'},
         "\xED\xA0\xBD\xED\xB8\x80|\xF4\x90\x80\x80", FFFD8 FFFD8 FFFD8 FFFD8 FFFD8 FFFD8 "|" FFFD8 FFFD8 FFFD8 FFFD8},
        {"lead byte at the end", {}, {}, "ab\xF0\x9F\x98", "ab" FFFD8},
    };
    for (const BadText& c : cases) {
        SCOPED_TRACE(c.what);
        const BadTextEvents written(c.units, c.bytes);
        const TranslationStartEvent start;
        const TranslationEndEvent end;

        const std::string log = DumpedLog(written.Between(start, end));
        EXPECT_EQ(XmlError(log), "");

        const BadTextEvents read(c.units2, c.bytes2);
        EXPECT_EQ(ReadBack(log), FieldsOf(read.Between(start, end)));
    }
}

}  // namespace
}  // namespace Zel
