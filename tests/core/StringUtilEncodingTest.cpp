// StringUtil's UTF-8 shape check and the multibyte conversions under a named
// locale, which must leave the process's locale and other threads alone.
#include "zel/core/StringUtil.h"

#include "zel/core/LocaleUtil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <clocale>
#include <cstdlib>
#include <locale>
#include <stdexcept>
#include <string>
#include <thread>

using Zel::StringUtil;
using Zel::UTF16String;
using Zel::UTF8String;

namespace {

// Copies by length, so a zero unit inside a result would show up as a difference instead of ending
// the comparison early.
std::u16string Units(const UTF16String& text)
{
    return std::u16string(text.Value(), text.Length());
}

std::string Bytes(const UTF8String& text)
{
    return std::string(text.Value(), text.Length());
}

UTF16String Wide(const std::u16string& text)
{
    return UTF16String(text.data(), text.size());
}

// The text is a pointer, not a std::string, so that null can be a case of its own.
struct ShapeCase {
    const char* text;
    bool passes;
};

// googletest finds this by argument-dependent lookup and uses it to print the parameter. The null
// branch must come first, since building a std::string from a null pointer is undefined.
void PrintTo(const ShapeCase& c, std::ostream* out)
{
    if (!c.text) {
        *out << "null";
        return;
    }
    *out << ::testing::PrintToString(std::string(c.text));
}

// Needs no state of its own; it only fixes the parameter type for the suite.
class ComplyUTF8EncodingTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ComplyUTF8EncodingTest, JudgesTheByteShape)
{
    EXPECT_EQ(StringUtil::ComplyUTF8Encoding(GetParam().text), GetParam().passes);
}

// A lead byte announces how many bytes of the form 80 to BF must follow: FC needs five, so four
// fail. C3 41 fails because 41 is not such a byte, a bare 80 because it has no lead, and FE and FF
// because they start no sequence.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComplyUTF8EncodingTest,
    ::testing::Values(ShapeCase{"abc", true}, ShapeCase{"\xC3\xA9", true}, ShapeCase{"", true},
                      ShapeCase{"\xFC\x80\x80\x80\x80\x80", true},   // six-byte form
                      ShapeCase{"\xC0\xAF", true},                   // overlong: shape only
                      ShapeCase{"\xED\xA0\x80", true},               // surrogate: shape only
                      ShapeCase{"\xF0\x9F\x98\x80 ok", true}, ShapeCase{"\x80", false},
                      ShapeCase{"abc\xC3", false}, ShapeCase{"\xFE", false}, ShapeCase{"\xFF", false},
                      ShapeCase{"\xC3\x41", false}, ShapeCase{"\xE2\x82", false},
                      ShapeCase{"\xFC\x80\x80\x80\x80", false}, ShapeCase{nullptr, false}));

TEST(ComplyUTF8Encoding, ExaminesOnlyTheFirstTenThousandBytes)
{
    // The lead byte is the 10,000th byte: its sequence is cut by the cap.
    const std::string cut = std::string(9999, 'a') + "\xC3\xA9";
    // C3 is at index 9999 and its continuation byte lies beyond the cap, so the sequence counts as
    // incomplete although the full text is well formed.
    EXPECT_FALSE(StringUtil::ComplyUTF8Encoding(cut.c_str()));
    // A sequence that ends on the 10,000th byte is whole.
    const std::string whole = std::string(9998, 'a') + "\xC3\xA9";
    // With one 'a' less, C3 is byte 9,999 and A9 is byte 10,000, the last one examined.
    EXPECT_TRUE(StringUtil::ComplyUTF8Encoding(whole.c_str()));
    // Bytes after the cap are not looked at.
    const std::string tail = std::string(10000, 'a') + "\x80";
    EXPECT_TRUE(StringUtil::ComplyUTF8Encoding(tail.c_str()));
}

TEST(ToUTF8StringwithEncodingCheck, KeepsTheWholeTextOrNothing)
{
    // The two bad bytes lie past the examined range, so the check passes. The result must still
    // hold 10,002 bytes: the cap limits the check, not the copy.
    const std::string tail = std::string(10000, 'a') + "\x80\xFF";
    EXPECT_EQ(Bytes(StringUtil::ToUTF8StringwithEncodingCheck(tail.c_str())), tail);
    EXPECT_EQ(Bytes(StringUtil::ToUTF8StringwithEncodingCheck("caf\xC3\xA9")), "caf\xC3\xA9");
    // E9 is the lead of a three-byte sequence with nothing after it. The good "caf" before it is
    // not kept.
    EXPECT_TRUE(StringUtil::ToUTF8StringwithEncodingCheck("caf\xE9").IsEmpty());
    EXPECT_TRUE(StringUtil::ToUTF8StringwithEncodingCheck(nullptr).IsEmpty());
}

TEST(MultiByteStringToWString, ClassicLocaleMapsEachByteToItsCodePoint)
{
    // The names in this list must behave alike. Bytes from 80 up are not rejected but become the
    // unit of the same value, so 80 turns into U+0080.
    for (const char* name : {"", "C", "POSIX"}) {
        // Adds the locale name to failure messages, which would otherwise not say which pass of
        // the loop failed.
        SCOPED_TRACE(name);
        EXPECT_EQ(Units(StringUtil::MultiByteStringToWString("caf\xE9 \x80\xFF", UTF8String(name))),
                  u"caf\u00E9 \u0080\u00FF");
        EXPECT_EQ(Units(StringUtil::MultiByteStringToWString("", UTF8String(name))), u"");
        EXPECT_TRUE(StringUtil::MultiByteStringToWString(nullptr, UTF8String(name)).IsEmpty());
    }
}

TEST(MultiByteStringToWString, Utf8LocaleDecodesAndPairsSurrogates)
{
    const UTF8String utf8("C.UTF-8");
    EXPECT_EQ(Units(StringUtil::MultiByteStringToWString("caf\xC3\xA9 \xE2\x82\xAC", utf8)), u"caf\u00E9 \u20AC");
    // U+1F600 lies outside the 16-bit range. Subtracting 10000 leaves F600, whose upper ten bits
    // 3D give D83D and whose lower ten bits 200 give DE00.
    EXPECT_EQ(Units(StringUtil::MultiByteStringToWString("\xF0\x9F\x98\x80!", utf8)), u"\xD83D\xDE00!");
    // One malformed or truncated sequence empties the whole result; there is no partial text and
    // no replacement character.
    EXPECT_TRUE(StringUtil::MultiByteStringToWString("caf\xE9", utf8).IsEmpty());
    EXPECT_TRUE(StringUtil::MultiByteStringToWString("abc\xC3", utf8).IsEmpty());
    EXPECT_TRUE(StringUtil::MultiByteStringToWString(nullptr, utf8).IsEmpty());
}

// Null text does not skip the locale lookup in this direction. The opposite conversion answers
// empty input first, so the two must not be assumed to fail alike.
TEST(MultiByteStringToWString, UnknownLocaleThrowsEvenForNullText)
{
    const UTF8String windowsName("English_United States.1252");
    // The cast gives both list elements the type const char*; a bare nullptr would keep the list
    // type from being deduced.
    for (const char* text : {"abc", static_cast<const char*>(nullptr)}) {
        try {
            StringUtil::MultiByteStringToWString(text, windowsName);
            // A non-fatal failure, so the null text is still tried when the first text does not
            // throw.
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "bad locale name");
        }
    }
}

TEST(WStringToMultiByteString, ClassicLocaleKeepsUnitsUpToFF)
{
    EXPECT_EQ(Bytes(StringUtil::WStringToMultiByteString(Wide(u"caf\u00E9\u00FF"), UTF8String("C"))), "caf\xE9\xFF");
    // U+20AC has no single-byte form here, and the whole result is empty instead of "1 ".
    EXPECT_TRUE(StringUtil::WStringToMultiByteString(Wide(u"1 \u20AC"), UTF8String("")).IsEmpty());
}

TEST(WStringToMultiByteString, Utf8LocaleEncodesCodePoints)
{
    const UTF8String utf8("C.UTF-8");
    EXPECT_EQ(Bytes(StringUtil::WStringToMultiByteString(Wide(u"caf\u00E9 \u20AC"), utf8)), "caf\xC3\xA9 \xE2\x82\xAC");
    // The two units are joined to one code point first, giving one four-byte sequence and not two
    // of three bytes.
    EXPECT_EQ(Bytes(StringUtil::WStringToMultiByteString(Wide(u"\xD83D\xDE00!"), utf8)), "\xF0\x9F\x98\x80!");
    // A high surrogate at the end and a low one without a high before it both empty the result.
    // The second literal is split because the 'a' would otherwise be read as another hex digit of
    // the escape.
    EXPECT_TRUE(StringUtil::WStringToMultiByteString(Wide(u"a\xD83D"), utf8).IsEmpty());
    EXPECT_TRUE(StringUtil::WStringToMultiByteString(Wide(u"\xDE00" u"a"), utf8).IsEmpty());
}

TEST(WStringToMultiByteString, EmptyInputIsAnsweredBeforeTheLocaleIsMade)
{
    const UTF8String windowsName("English_United States.1252");
    EXPECT_TRUE(StringUtil::WStringToMultiByteString(UTF16String(), windowsName).IsEmpty());
    // The same name with one character to convert does reach the locale and throws, which shows
    // that the empty case above really left early.
    EXPECT_THROW(StringUtil::WStringToMultiByteString(Wide(u"a"), windowsName), std::runtime_error);
}

TEST(MultiByteConversion, RoundTripsInBothLocales)
{
    // The literal is split after DF because 'e' is a hex digit and would extend the escape.
    const std::string latin1 = "Stra\xDF" "e \xC4\xD6\xDC";
    const UTF16String wide = StringUtil::MultiByteStringToWString(latin1.c_str(), UTF8String("C"));
    EXPECT_EQ(Bytes(StringUtil::WStringToMultiByteString(wide, UTF8String("C"))), latin1);

    const UTF8String utf8("C.UTF-8");
    const UTF8String encoded = StringUtil::WStringToMultiByteString(wide, utf8);
    // The four letters outside ASCII take two bytes each, so 10 Latin-1 bytes become 14 in UTF-8.
    EXPECT_EQ(Bytes(encoded), "Stra\xC3\x9F" "e \xC3\x84\xC3\x96\xC3\x9C");
    EXPECT_EQ(Units(StringUtil::MultiByteStringToWString(encoded.Value(), utf8)), Units(wide));
}

TEST(MultiByteConversion, LeavesProcessAndThreadLocaleAsTheyWere)
{
    // The global locale is process-wide and may have been set earlier, so the test starts by
    // fixing the state it compares with.
    std::locale::global(std::locale::classic());
    // A zero argument only queries the calling thread's locale and changes nothing.
    const locale_t threadLocaleBefore = uselocale(static_cast<locale_t>(0));
    StringUtil::MultiByteStringToWString("caf\xC3\xA9", UTF8String("C.UTF-8"));
    StringUtil::WStringToMultiByteString(Wide(u"caf\u00E9"), UTF8String("C.UTF-8"));
    // The failing path is part of the check: an exception must not leave a half-switched locale
    // behind.
    EXPECT_THROW(StringUtil::MultiByteStringToWString("a", UTF8String("nowhere")), std::runtime_error);
    EXPECT_EQ(std::locale().name(), "C");
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
    EXPECT_EQ(uselocale(static_cast<locale_t>(0)), threadLocaleBefore);

    // A caller's own thread locale is put back too, and the conversion does
    // not follow it but the name it is given.
    const locale_t utf8 = newlocale(LC_ALL_MASK, "C.UTF-8", static_cast<locale_t>(0));
    // Stops here if the locale is unavailable, since uselocale with zero would merely query and
    // the checks below would prove nothing.
    ASSERT_NE(utf8, static_cast<locale_t>(0));
    const locale_t previous = uselocale(utf8);
    // The thread is on UTF-8, but the name says "C", so the two bytes become two units instead of
    // one.
    EXPECT_EQ(Units(StringUtil::MultiByteStringToWString("\xC3\xA9", UTF8String("C"))), u"\u00C3\u00A9");
    EXPECT_TRUE(StringUtil::MultiByteStringToWString("\xE9", UTF8String("C.UTF-8")).IsEmpty());
    EXPECT_EQ(uselocale(static_cast<locale_t>(0)), utf8);
    // The order matters: a locale must not be freed while it is still the thread's current one.
    uselocale(previous);
    freelocale(utf8);
}

// The validating UTF-8 constructor converts text that is not UTF-8 under the
// name of the global locale: in the classic locale a Latin-1 label survives.
TEST(MultiByteConversion, ServesTheValidatingUtf8Constructor)
{
    std::locale::global(std::locale::classic());
    EXPECT_EQ(Bytes(UTF8String("caf\xE9", true)), "caf\xC3\xA9");
    // Text that is already UTF-8 skips the conversion. Converted again it would be encoded twice,
    // as C3 83 C2 A9.
    EXPECT_EQ(Bytes(UTF8String("caf\xC3\xA9", true)), "caf\xC3\xA9");
}

// A global locale made of categories of two locales has a composite name,
// which the conversions accept.
TEST(MultiByteConversion, AcceptsCompositeLocaleNames)
{
    std::locale::global(std::locale::classic());
    {
        Zel::LocaleUtil ctype(2, UTF8String("C.UTF-8"));
        const UTF8String composite(std::locale().name().c_str());
        // A simple name holds no semicolon. This stops the test when the setup produced no
        // composite name and the check below would not cover the case.
        ASSERT_NE(Bytes(composite).find(';'), std::string::npos);
        // Two bytes decoded to one unit show that the UTF-8 character category inside the
        // composite name took effect.
        EXPECT_EQ(Units(StringUtil::MultiByteStringToWString("\xC3\xA9", composite)), u"\u00E9");
    }
}

// While one thread converts under C.UTF-8, another thread of the classic
// locale must keep seeing single-byte characters throughout.
TEST(MultiByteConversion, OtherThreadsKeepTheirLocaleDuringConversion)
{
    std::locale::global(std::locale::classic());
    std::atomic<bool> done{false};
    std::atomic<int> samplesSeeingUtf8{0};
    std::atomic<int> samples{0};
    std::thread observer([&] {
        // The second condition forces at least one sample even if the conversions finish before
        // this thread first runs.
        while (!done.load() || samples.load() == 0) {
            // MB_CUR_MAX follows the locale in effect for this thread, which has set none of its
            // own and so follows the process. The C++ global locale is separate state and is
            // sampled as well.
            if (MB_CUR_MAX != 1 || std::locale().name() != "C") {
                ++samplesSeeingUtf8;
            }
            ++samples;
        }
    });
    for (int i = 0; i < 2000; ++i) {
        const UTF16String wide = StringUtil::MultiByteStringToWString("caf\xC3\xA9", UTF8String("C.UTF-8"));
        ASSERT_EQ(Units(wide), u"caf\u00E9");
        StringUtil::WStringToMultiByteString(wide, UTF8String("C.UTF-8"));
    }
    // Must be set before the join, as the observer loops until it sees the flag.
    done = true;
    observer.join();
    EXPECT_GT(samples.load(), 0);
    EXPECT_EQ(samplesSeeingUtf8.load(), 0);
}

}  // namespace
