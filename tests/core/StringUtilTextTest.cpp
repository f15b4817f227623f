// StringUtil's number conversions, lists, replacement, sub-entity ids and
// data-return-code names.
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TextHelpers.h"
#include "zel/core/IdSet.h"
#include "zel/core/StringUtil.h"
#include "zel/core/WStringSet.h"
#include "zel/data/DataReturnCodeEnum.h"

namespace Zel {
namespace {

using test::Std;

using Status = StringUtil::ConversionStatusEnum;
constexpr Status kOk = StringUtil::kConversionStatus_Ok;
constexpr Status kOverflow = StringUtil::kConversionStatus_Overflow;
constexpr Status kUnderflow = StringUtil::kConversionStatus_Underflow;
constexpr Status kNotConvertible = StringUtil::kConversionStatus_NotConvertible;

// Joins the imported test::Std as an overload for UTF-16 text. It builds the result from pointer
// and length, so a zero unit inside the text survives; the zero-replacement test at the end of the
// Replace group depends on that.
std::u16string Std(const UTF16String& text)
{
    return std::u16string(text.Value(), text.Length());
}

// ---- number to text

TEST(StringUtilFormat, IntegersArePassedAsTheTypeTheFormatNames)
{
    // In these checks the C type is taken from the length modifier and conversion in the format,
    // and the value is converted to it before it is printed.
    EXPECT_EQ(Std(StringUtil::FromInt(42, "%d")), "42");
    EXPECT_EQ(Std(StringUtil::FromLong(INT32_MIN, "%ld")), "-2147483648");
    EXPECT_EQ(Std(StringUtil::FromUnsignedlong(UINT32_MAX, "%lu")), "4294967295");
    // Text around the conversion is kept, and flags and width work as in printf: 7 with %05lu
    // becomes 00007.
    EXPECT_EQ(Std(StringUtil::FromUnsignedlong(7, "id-%05lu")), "id-00007");
    EXPECT_EQ(Std(StringUtil::Fromlonglong(INT64_MIN, "%lld")), "-9223372036854775808");
    EXPECT_EQ(Std(StringUtil::FromUnsignedlonglong(UINT64_MAX, "%llu")), "18446744073709551615");
    // The expected digits are 2^64 - 1, so this check assumes a 64-bit size_t.
    EXPECT_EQ(Std(StringUtil::FromSizet(SIZE_MAX, "%zu")), "18446744073709551615");
    EXPECT_EQ(Std(StringUtil::FromSizet(255, "%#x")), "0xff");
    EXPECT_EQ(Std(StringUtil::FromInt(65, "%c")), "A");
    // A doubled percent sign prints one percent sign and does not count as a second conversion, so
    // this format still takes exactly one value.
    EXPECT_EQ(Std(StringUtil::FromInt(5, "%d%%")), "5%");
    // 'l' is the library's 32-bit long: the value is cut to 32 bits first.
    EXPECT_EQ(Std(StringUtil::FromInt(-1, "%lu")), "4294967295");
    // 0x100000005 is 2^32 + 5, so the low 32 bits leave 5.
    EXPECT_EQ(Std(StringUtil::Fromlonglong(INT64_C(0x100000005), "%ld")), "5");
    // Wider and narrower C types than the value's own.
    EXPECT_EQ(Std(StringUtil::FromInt(-1, "%llu")), "18446744073709551615");
    // The low 32 bits of 0x1FFFFFFFF are 0xFFFFFFFF, which prints as 4294967295.
    EXPECT_EQ(Std(StringUtil::Fromlonglong(INT64_C(0x1FFFFFFFF), "%u")), "4294967295");
    // One byte remains of the value: 300 - 256 = 44.
    EXPECT_EQ(Std(StringUtil::FromInt(300, "%hhu")), "44");
}

// The value has to reach printf as the type the format reads: %Lf takes a long double, while %f
// and %lf both take a double. A mismatch here would be undefined behaviour, not just a wrong
// digit.
TEST(StringUtilFormat, FloatingValues)
{
    EXPECT_EQ(Std(StringUtil::FromDouble(1.0 / 3.0, "%.6f")), "0.333333");
    EXPECT_EQ(Std(StringUtil::FromFloat(1.5f, "%.6f")), "1.500000");
    EXPECT_EQ(Std(StringUtil::FromDouble(2.5, "%Lf")), "2.500000");
    EXPECT_EQ(Std(StringUtil::FromDouble(2.5, "%lf")), "2.500000");
    // A large precision is not refused for its own sake. %g drops trailing zeros, so the text is
    // three characters long although 2000 digits were allowed.
    EXPECT_EQ(Std(StringUtil::FromDouble(0.5, "%.2000g")), "0.5");
}

// The limits differ by kind of value: integer formats yield at most 254 characters and double
// formats at most 349. One character more gives the empty text, never a shortened number, so a
// caller can't mistake a cut result for a real one.
TEST(StringUtilFormat, OutputThatDoesNotFitGivesTheEmptyText)
{
    EXPECT_EQ(StringUtil::FromInt(1, "%254d").Length(), 254u);
    EXPECT_TRUE(StringUtil::FromInt(1, "%255d").IsEmpty());
    // Literal text counts towards the limit as well: 254 letters and the digit make 255
    // characters.
    EXPECT_TRUE(StringUtil::FromInt(1, (std::string(254, 'x') + "%d").c_str()).IsEmpty());
    EXPECT_EQ(StringUtil::FromFloat(1.0f, "%253f").Length(), 253u);
    // The longest plain %f output still has to fit: a sign, 309 integer digits, the point and six
    // decimals make 317 characters.
    const UTF8String longest = StringUtil::FromDouble(-1.7e308, "%f");
    EXPECT_EQ(longest.Length(), 317u);
    // The digits begin with 16999 because the double nearest to 1.7e308 lies just below it and %f
    // prints its exact value.
    EXPECT_EQ(Std(longest).substr(0, 6), "-16999");
    EXPECT_EQ(StringUtil::FromDouble(1.0, "%349f").Length(), 349u);
    EXPECT_TRUE(StringUtil::FromDouble(1.0, "%350f").IsEmpty());
    // 301 integer digits, the point and 60 decimals make 362 characters, which is over the limit
    // although neither the value nor the precision is extreme alone.
    EXPECT_TRUE(StringUtil::FromDouble(1e300, "%.60f").IsEmpty());
    // Absurd widths and precisions are refused without formatting.
    EXPECT_TRUE(StringUtil::FromDouble(1.0, "%.999999999f").IsEmpty());
    // This width has twenty digits and exceeds even an unsigned 64-bit integer, so reading it must
    // not wrap round to a small, acceptable number.
    EXPECT_TRUE(StringUtil::FromInt(1, "%99999999999999999999d").IsEmpty());
    // For an integer the precision is a minimum count of digits, so this asks for 300 characters
    // where 254 fit.
    EXPECT_TRUE(StringUtil::FromInt(1, "%.300d").IsEmpty());
}

// Handing such formats to printf would make it read arguments that were not passed or have another
// type, or write through a pointer in the case of %n. The format therefore has to be checked
// before any formatting happens.
TEST(StringUtilFormat, FormatsThatDoNotTakeExactlyTheValueGiveTheEmptyText)
{
    // The list covers a null format, no conversion at all, an unfinished one, two conversions,
    // other argument types, a width or precision taken from an argument, positional arguments, and
    // modifiers or letters that do not suit an int. Note that %c is accepted for an int while %lc
    // and %.3c are not.
    for (const char* format : {static_cast<const char*>(nullptr), "", "plain", "%", "%d %d", "%s", "%n", "%p",
                               "%*d", "%.*d", "%1$d", "%f", "%Ld", "%lc", "%.3c", "%I64d", "%k"}) {
        EXPECT_TRUE(StringUtil::FromInt(7, format).IsEmpty()) << (format ? format : "null");
    }
    // The same rule for floating values: integer, text and character conversions are refused, as
    // are the length modifiers h and z, a second conversion and a precision taken from an
    // argument.
    for (const char* format : {"%d", "%s", "%c", "%hf", "%zf", "%f %f", "%.*f"}) {
        EXPECT_TRUE(StringUtil::FromDouble(7.0, format).IsEmpty()) << format;
        EXPECT_TRUE(StringUtil::FromFloat(7.0f, format).IsEmpty()) << format;
    }
}

// Switches the calling thread to a locale with a decimal comma when the
// system has one.
class CommaLocale {
public:
    // Tries the names in turn and stops at the first one installed; newlocale returns null for the
    // others. uselocale changes the calling thread alone and hands back the locale that was in
    // force, which the destructor needs.
    CommaLocale()
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE", "fr_FR"}) {
            _locale = newlocale(LC_ALL_MASK, name, nullptr);
            if (_locale) {
                _previous = uselocale(_locale);
                return;
            }
        }
    }
    ~CommaLocale()
    {
        // The order matters: the thread must leave the locale before it is freed, because freeing
        // a locale still in use is undefined. If none was found, the thread's locale was never
        // changed and there is nothing to undo.
        if (_locale) {
            uselocale(_previous);
            freelocale(_locale);
        }
    }
    // When this is false the thread still runs in its former locale, so a test has to skip its
    // comma checks.
    bool Available() const { return _locale != nullptr; }

private:
    locale_t _locale = nullptr;
    locale_t _previous = nullptr;
};

// The second argument is the number of decimals, and the result has no exponent however large the
// value is.
TEST(StringUtilFormat, ClassicFormIsFixedPointWhateverTheLocale)
{
    EXPECT_EQ(Std(StringUtil::FromDoubleClassic(2.0 / 3.0, 4)), "0.6667");
    EXPECT_EQ(Std(StringUtil::FromDoubleClassic(1234567.0, 0)), "1234567");
    // -0.125 is exact in binary and lies midway between -0.12 and -0.13; the tie goes to the even
    // digit.
    EXPECT_EQ(Std(StringUtil::FromDoubleClassic(-0.125, 2)), "-0.12");
    // A negative precision counts as not given, which means six decimals, as it does for printf.
    EXPECT_EQ(Std(StringUtil::FromDoubleClassic(1.5, -1)), "1.500000");
    // No length limit like that of the format-driven calls applies here: 309 digits, the point and
    // two decimals make 312 characters.
    EXPECT_EQ(StringUtil::FromDoubleClassic(1e308, 2).Length(), 312u);
    // 0.1 has no exact binary form. Its double has 55 decimals, beginning 0.1000000000000000055,
    // and these must appear in full. The remaining places up to 1500 are zeros, which the search
    // from index 60 confirms, and "0." plus 1500 decimals gives the length 1502.
    const std::string tenth = Std(StringUtil::FromDoubleClassic(0.1, 1500));
    ASSERT_EQ(tenth.size(), 1502u);
    EXPECT_EQ(tenth.substr(0, 20), "0.100000000000000005");
    EXPECT_EQ(tenth.find_first_not_of('0', 60), std::string::npos);
}

// The classic form is what "%.*f" prints in the "C" locale (the tests run in
// it), byte for byte: ties, values next to ties, the ends of the range.
TEST(StringUtilFormat, ClassicFormIsPrintfInTheCLocale)
{
    // snprintf supplies the expected text below and takes its decimal point from the locale, so
    // under another locale the comparison itself would be wrong. The assertion stops the test in
    // that case.
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    // Some entries are exact ties: 0.0078125 is 2^-7, and at six decimals it goes to the even
    // digit, 0.007812, while 2.5 at zero decimals gives 2. Others, such as 0.0000005, only look
    // like ties, as their doubles lie slightly to one side. Negative zero must keep its sign, and
    // infinities and NaN must print as printf prints them.
    const double values[] = {
        0.0, -0.0, 0.0000005, -0.0000005, 0.0000015, 0.0000025, 0.0078125, -0.0078125, 0.5, 1.5, 2.5, -2.5,
        1048576.0078125, 0.1, 0.7, 2.675, 1e-13, std::nextafter(1e-13, 0.0), std::nextafter(1e-13, 1.0), -1e-13,
        std::nextafter(-1e-13, -1.0), 1e308, -1e308, std::numeric_limits<double>::max(),
        -std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
        std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::denorm_min(), 4.35e-320,
        9007199254740993.0, 123456.9999995, 999999.9999995, kInf, -kInf, kNaN, -kNaN};
    for (const double value : values) {
        for (const int32_t precision : {0, 1, 6, 17}) {
            // The longest text is the negated maximum with 17 decimals: 1 + 309 + 1 + 17 = 328
            // characters, so nothing is cut.
            char printed[400];
            std::snprintf(printed, sizeof printed, "%.*f", precision, value);
            EXPECT_EQ(Std(StringUtil::FromDoubleClassic(value, precision)), printed)
                << value << " with " << precision << " decimals";
        }
    }
}

// Magnitudes on both sides of every count of integer digits, and values
// spread over many magnitudes, against printf for each precision that the
// quick path serves.
TEST(StringUtilFormat, ClassicFormMatchesPrintfAcrossMagnitudes)
{
    std::vector<double> values;
    for (double power = 1.0; power < 1e17; power *= 10.0) {
        // Around 1000, for instance, this gives 999, 1000, 1000.25, 999.9999996 and about
        // 999.9995. The fourth rounds to 1000.000000 at six decimals, so the carry runs through
        // the whole number and adds an integer digit.
        for (const double value : {power - 1.0, power, power + 0.25, power - 0.0000004, power * 0.9999995}) {
            values.push_back(value);
            values.push_back(-value);
        }
    }
    // The fixed seed gives the same values on every run with the same standard library, so a
    // failure can be repeated.
    std::mt19937_64 random(46);
    std::uniform_real_distribution<double> exponent(-8.0, 16.0);
    for (int i = 0; i < 4000; ++i) {
        // Drawing the exponent evenly, not the value, gives each decade from 1e-8 to 1e16 a
        // similar share; evenly drawn values would nearly all be huge.
        const double value = std::pow(10.0, exponent(random));
        values.push_back(i % 2 == 0 ? value : -value);
    }
    for (const double value : values) {
        for (int32_t precision = 1; precision <= 6; ++precision) {
            char printed[400];
            std::snprintf(printed, sizeof printed, "%.*f", precision, value);
            // Stops at the first mismatch, since one faulty rule could otherwise report thousands
            // of values at six precisions each.
            ASSERT_EQ(Std(StringUtil::FromDoubleClassic(value, precision)), printed)
                << value << " with " << precision << " decimals";
        }
    }
}

// Checks three behaviours under one comma locale: formatting through a format string follows the
// thread's locale, the classic form does not, and parsing does.
TEST(StringUtilFormat, OnlyTheClassicFormIgnoresTheThreadLocale)
{
    // Stays in force until the end of the test body. Its destructor also restores the locale when
    // the skip below returns early.
    CommaLocale comma;
    if (!comma.Available()) {
        GTEST_SKIP() << "no locale with a decimal comma installed";
    }
    EXPECT_EQ(Std(StringUtil::FromDouble(1.5, "%.1f")), "1,5");
    // Besides keeping the point, the classic form adds no grouping marks between thousands.
    EXPECT_EQ(Std(StringUtil::FromDoubleClassic(1234567.5, 1)), "1234567.5");
    // The parsers follow the runtime's locale too.
    double value = 0.0;
    EXPECT_EQ(StringUtil::ToDouble("1,5", value), kOk);
    // The whole text was read as one number. With a decimal point in force, parsing would stop at
    // the comma and report kNotConvertible.
    EXPECT_EQ(value, 1.5);
}

// ---- text to number

struct SignedCase {
    const char* text;
    // Handed to the parser unchanged, so it may be a base that is refused, such as 1, 37 or -2.
    // With 0 the text's own prefix decides: 0x for hexadecimal, a leading 0 for octal.
    int32_t base;
    Status status;
    int32_t value;  // when status is kOk
};

// Put into outputs before a parse. No expected value in the integer tables equals it, so finding
// it afterwards proves that a failed parse did not write its output.
constexpr int32_t kUntouched = 0x5A5A;

// Shared by ToInt and ToLong, which must agree on every row because both results are 32 bits wide.
// The table is built on the first call and lives until the program ends, so returning a reference
// to it is fine.
const std::vector<SignedCase>& SignedCases()
{
    // Space before the number is accepted but space after it is not. kUnderflow means below
    // INT32_MIN. Values beyond 64 bits must be reported too, not wrapped into range. "0x" alone
    // fails because just its 0 is a number and the x is left over; "zz" in base 36 is 35 * 36 + 35
    // = 1295.
    static const std::vector<SignedCase> cases = {
        {"12", 10, kOk, 12},
        {" 12", 10, kOk, 12},
        {"+12", 10, kOk, 12},
        {"-12", 10, kOk, -12},
        {"12 ", 10, kNotConvertible, 0},
        {"", 10, kNotConvertible, 0},
        {" ", 10, kNotConvertible, 0},
        {"-", 10, kNotConvertible, 0},
        {"abc", 10, kNotConvertible, 0},
        {"1.5", 10, kNotConvertible, 0},
        {"2147483647", 10, kOk, INT32_MAX},
        {"2147483648", 10, kOverflow, 0},
        {"-2147483648", 10, kOk, INT32_MIN},
        {"-2147483649", 10, kUnderflow, 0},
        {"99999999999", 10, kOverflow, 0},
        {"-99999999999", 10, kUnderflow, 0},
        {"9223372036854775808", 10, kOverflow, 0},
        {"-9223372036854775809", 10, kUnderflow, 0},
        {"99999999999999999999999999", 10, kOverflow, 0},
        // The range is judged before the trailing characters.
        {"99999999999x", 10, kOverflow, 0},
        {"0x1A", 16, kOk, 26},
        {"0x1A", 0, kOk, 26},
        {"1A", 16, kOk, 26},
        {"010", 0, kOk, 8},
        {"0x", 0, kNotConvertible, 0},
        {"7FFFFFFF", 16, kOk, INT32_MAX},
        {"80000000", 16, kOverflow, 0},
        {"-80000000", 16, kOk, INT32_MIN},
        {"zz", 36, kOk, 1295},
        {"12", 1, kNotConvertible, 0},
        {"12", 37, kNotConvertible, 0},
        {"12", -2, kNotConvertible, 0},
    };
    return cases;
}

// Runs each row through four routes, ToInt and ToLong with a C string and with a UTF8String. Each
// route has its own output variable, so a missing write in one cannot be hidden by another.
TEST(StringUtilParse, IntAndLongShareTheSigned32BitTable)
{
    for (const SignedCase& c : SignedCases()) {
        // A failed parse is expected to leave its output as it was.
        const int32_t expected = c.status == kOk ? c.value : kUntouched;
        int32_t viaInt = kUntouched;
        int32_t viaLong = kUntouched;
        int32_t viaIntString = kUntouched;
        int32_t viaLongString = kUntouched;
        EXPECT_EQ(StringUtil::ToInt(c.text, viaInt, c.base), c.status) << c.text << " base " << c.base;
        EXPECT_EQ(StringUtil::ToLong(c.text, viaLong, c.base), c.status) << c.text << " base " << c.base;
        EXPECT_EQ(StringUtil::ToInt(UTF8String(c.text), viaIntString, c.base), c.status) << c.text;
        EXPECT_EQ(StringUtil::ToLong(UTF8String(c.text), viaLongString, c.base), c.status) << c.text;
        EXPECT_EQ(viaInt, expected) << c.text;
        EXPECT_EQ(viaLong, expected) << c.text;
        EXPECT_EQ(viaIntString, expected) << c.text;
        EXPECT_EQ(viaLongString, expected) << c.text;
    }
}

// A null C string is an ordinary failure: it reports kNotConvertible, and the integer outputs are
// checked to be unchanged.
TEST(StringUtilParse, NullAndEmbeddedZeroTexts)
{
    int32_t value = kUntouched;
    uint32_t unsignedValue = kUntouched;
    float floatValue = 1.0f;
    double doubleValue = 1.0;
    EXPECT_EQ(StringUtil::ToInt(static_cast<const char*>(nullptr), value, 10), kNotConvertible);
    EXPECT_EQ(StringUtil::ToLong(static_cast<const char*>(nullptr), value, 10), kNotConvertible);
    EXPECT_EQ(StringUtil::ToUnsignedlong(nullptr, unsignedValue, 10), kNotConvertible);
    EXPECT_EQ(StringUtil::ToFloat(nullptr, floatValue), kNotConvertible);
    EXPECT_EQ(StringUtil::ToDouble(nullptr, doubleValue), kNotConvertible);
    EXPECT_EQ(value, kUntouched);
    EXPECT_EQ(unsignedValue, static_cast<uint32_t>(kUntouched));

    // A string object is read up to its first zero unit.
    EXPECT_EQ(StringUtil::ToInt(UTF8String("12\0x", size_t{4}), value, 10), kOk);
    // The x behind the zero unit is not judged. Had it been read, it would count as a trailing
    // character and the parse would fail.
    EXPECT_EQ(value, 12);
}

// A minus sign is allowed for unsigned values: the magnitude is read first and then subtracted
// from 2^32, so -1 gives 4294967295 and -4294967295 gives 1.
TEST(StringUtilParse, UnsignedLongIs32BitsAndNegatesModulo)
{
    struct Case {
        const char* text;
        int32_t base;
        Status status;
        uint32_t value;
    };
    // The magnitude has to fit 32 bits before it is negated, so -4294967296 overflows and does not
    // become 0. -18446744073709551615 checks the same at 64 bits, where negation modulo 2^64 would
    // give a harmless-looking 1. Too large a negative number is reported as kOverflow here, not as
    // kUnderflow, and overflow is again judged before trailing characters.
    const Case cases[] = {
        {"4294967295", 10, kOk, UINT32_MAX},
        {"4294967296", 10, kOverflow, 0},
        {"-1", 10, kOk, UINT32_MAX},
        {"-4294967295", 10, kOk, 1},
        {"-4294967296", 10, kOverflow, 0},
        {"18446744073709551615", 10, kOverflow, 0},
        {"18446744073709551616", 10, kOverflow, 0},
        {"-18446744073709551615", 10, kOverflow, 0},
        {" -0", 10, kOk, 0},
        {"+7", 10, kOk, 7},
        {"0xFFFFFFFF", 0, kOk, UINT32_MAX},
        {"0x100000000", 16, kOverflow, 0},
        {"4294967296 ", 10, kOverflow, 0},
        {"12 ", 10, kNotConvertible, 0},
        {"-", 10, kNotConvertible, 0},
        {"", 10, kNotConvertible, 0},
        {"12", 99, kNotConvertible, 0},
    };
    for (const Case& c : cases) {
        uint32_t value = kUntouched;
        EXPECT_EQ(StringUtil::ToUnsignedlong(c.text, value, c.base), c.status) << c.text;
        EXPECT_EQ(value, c.status == kOk ? c.value : static_cast<uint32_t>(kUntouched)) << c.text;
    }
}

// kUnderflow means that a negative number was too large in magnitude, not that a number was too
// close to zero. Tiny numbers such as 1e-999 simply become zero or a subnormal and are kOk.
TEST(StringUtilParse, FloatingRangeIsReportedOnlyForInfinity)
{
    struct Case {
        const char* text;
        Status doubleStatus;
        Status floatStatus;
    };
    // 1e39 fits a double but exceeds the largest float, about 3.4e38, so the two parsers differ on
    // it. The text "inf" asks for infinity by name and is no range error.
    const Case cases[] = {
        {"1.5", kOk, kOk},
        {" -2.25e3", kOk, kOk},
        {"1e999", kOverflow, kOverflow},
        {"-1e999", kUnderflow, kUnderflow},
        {"1e39", kOk, kOverflow},
        {"-1e39", kOk, kUnderflow},
        {"1e-999", kOk, kOk},
        {"-1e-50", kOk, kOk},
        {"inf", kOk, kOk},
        {"0x1p4", kOk, kOk},
        {"1.5x", kNotConvertible, kNotConvertible},
        {"1.5 ", kNotConvertible, kNotConvertible},
        {"", kNotConvertible, kNotConvertible},
        {"e5", kNotConvertible, kNotConvertible},
    };
    for (const Case& c : cases) {
        // No row parses to -7, so this value shows below whether a failed parse wrote to its
        // output.
        double d = -7.0;
        float f = -7.0f;
        EXPECT_EQ(StringUtil::ToDouble(c.text, d), c.doubleStatus) << c.text;
        EXPECT_EQ(StringUtil::ToFloat(c.text, f), c.floatStatus) << c.text;
        char* end = nullptr;
        if (c.doubleStatus == kOk) {
            EXPECT_EQ(d, std::strtod(c.text, &end)) << c.text;
        } else {
            EXPECT_EQ(d, -7.0) << c.text;
        }
        if (c.floatStatus == kOk) {
            // Compared with strtof and not with a narrowed double, because rounding twice can
            // change the last bit of a float.
            EXPECT_EQ(f, std::strtof(c.text, &end)) << c.text;
        } else {
            EXPECT_EQ(f, -7.0f) << c.text;
        }
    }
}

// ---- lists and replacement

std::vector<std::string> Elements(const IdSet& ids)
{
    // Reads the set by index, so the comparison covers order and duplicates as well as content.
    std::vector<std::string> elements;
    for (size_t i = 0; i < ids.Size(); ++i) {
        elements.push_back(Std(ids[i]));
    }
    return elements;
}

// The UTF-16 counterpart, so that a split can be checked in both encodings with the same kind of
// comparison.
std::vector<std::u16string> Elements(const WStringSet& strings)
{
    std::vector<std::u16string> elements;
    for (size_t i = 0; i < strings.Size(); ++i) {
        elements.push_back(Std(strings[i]));
    }
    return elements;
}

// Each character of the delimiter text is a delimiter of its own. A text with n cuts gives n + 1
// tokens, so the result is never empty: an empty text gives one empty token.
TEST(StringUtilSplit, CutsAtEveryDelimiterCharacter)
{
    struct Case {
        const char* text;
        const char* delimiters;
        bool compress;
        std::vector<std::string> tokens;
    };
    // Compressing treats a run of delimiters as one cut, even a mixed run such as ";,". It does
    // not drop empty tokens at the ends: ",," has two cuts and three tokens without it, and one
    // cut and two empty tokens with it. Equal tokens are both kept although the result is a set
    // type, and an empty delimiter text cuts nothing.
    const Case cases[] = {
        {"a,,b", ",", false, {"a", "", "b"}},
        {"a,,b", ",", true, {"a", "b"}},
        {",a", ",", true, {"", "a"}},
        {",a", ",", false, {"", "a"}},
        {"a,", ",", true, {"a", ""}},
        {"a,,", ",", true, {"a", ""}},
        {",,", ",", false, {"", "", ""}},
        {",,", ",", true, {"", ""}},
        {"", ",", false, {""}},
        {"", ",", true, {""}},
        {"a;b,c", ";,", false, {"a", "b", "c"}},
        {"a;,b", ";,", true, {"a", "b"}},
        {"x,x", ",", false, {"x", "x"}},
        {"abc", "", false, {"abc"}},
        // A multibyte delimiter cuts only at whole characters: "ã" shares
        // its lead byte with "é" and stays intact.
        {"\xC3\xA3\xC3\xA9z", "\xC3\xA9", false, {"\xC3\xA3", "z"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Elements(StringUtil::Split(UTF8String(c.text), UTF8String(c.delimiters), c.compress)), c.tokens)
            << c.text << " at " << c.delimiters << (c.compress ? " compressed" : "");
        // The wide expectation is converted from the same row, so both encodings are held to one
        // table.
        std::vector<std::u16string> wide;
        for (const std::string& token : c.tokens) {
            wide.push_back(Std(UTF16String(UTF8String(token.c_str()))));
        }
        EXPECT_EQ(Elements(StringUtil::Split(UTF16String(UTF8String(c.text)), UTF16String(UTF8String(c.delimiters)),
                                             c.compress)),
                  wide)
            << c.text;
    }
    // A surrogate-pair delimiter does not cut another character with the
    // same lead surrogate.
    EXPECT_EQ(Elements(StringUtil::Split(UTF16String(u"a\U0001F600b\U0001F601"), UTF16String(u"\U0001F600"), false)),
              (std::vector<std::u16string>{u"a", u"b\U0001F601"}));
}

// An empty list gives an empty text, and a single element gives that element without a separator.
TEST(StringUtilJoin, PutsTheSeparatorBetweenElements)
{
    IdSet ids;
    EXPECT_TRUE(StringUtil::Join(ids, "-").IsEmpty());
    ids.AddWithoutUniquenessCheck(UTF8String("a"));
    EXPECT_EQ(Std(StringUtil::Join(ids, "-")), "a");
    ids.AddWithoutUniquenessCheck(UTF8String("b"));
    ids.AddWithoutUniquenessCheck(UTF8String(""));
    ids.AddWithoutUniquenessCheck(UTF8String("c"));
    // The empty element still gets its separators, which is why two of them meet between b and c.
    EXPECT_EQ(Std(StringUtil::Join(ids, "-")), "a-b--c");
    EXPECT_EQ(Std(StringUtil::Join(ids, "")), "abc");

    WStringSet strings;
    EXPECT_TRUE(StringUtil::Join(strings, u", ").IsEmpty());
    for (const char16_t* s : {u"a", u"b", u"c"}) {
        strings.AddWithoutUniquenessCheck(UTF16String(s));
    }
    EXPECT_EQ(Std(StringUtil::Join(strings, u"-")), u"a-b-c");
    // Split and Join undo each other with a one-character separator.
    EXPECT_EQ(Std(StringUtil::Join(StringUtil::Split(UTF8String(",x,,y,"), ",", false), ",")), ",x,,y,");
}

// The scan goes on behind the text just inserted. Searching inserted text again would never end
// for a replacement that contains the search text.
TEST(StringUtilReplace, ReplacesEveryOccurrenceLeftToRight)
{
    struct Case {
        const char* text;
        const char* search;
        const char* replacement;
        const char* result;
    };
    // In "aaa" the first two letters match "aa" and one is left over, giving "ba". Replacing a by
    // aa doubles the three letters to six and stops there. An empty search text matches nothing
    // and leaves the text unchanged.
    const Case cases[] = {
        {"aaa", "aa", "b", "ba"},
        {"aaa", "a", "aa", "aaaaaa"},
        {"abcabc", "bc", "", "aa"},
        {"abc", "", "x", "abc"},
        {"", "a", "x", ""},
        {"abc", "abcd", "x", "abc"},
        {"a.b.c", ".", "::", "a::b::c"},
    };
    for (const Case& c : cases) {
        // Replace changes its first argument in place, so each encoding gets a fresh copy of the
        // row's text.
        UTF8String narrow(c.text);
        StringUtil::Replace(narrow, UTF8String(c.search), UTF8String(c.replacement));
        EXPECT_EQ(Std(narrow), c.result) << c.text << " / " << c.search;
        UTF16String wide{UTF8String(c.text)};
        StringUtil::Replace(wide, UTF16String(UTF8String(c.search)), UTF16String(UTF8String(c.replacement)));
        EXPECT_EQ(Std(UTF8String(wide)), c.result) << c.text << " / " << c.search;
    }
    // Text after an embedded zero unit is kept.
    UTF8String zero("a\0a", size_t{3});
    StringUtil::Replace(zero, UTF8String("a"), UTF8String("bb"));
    // The explicit length of 5 makes the expected text include the zero in the middle; without it
    // the literal would end there.
    EXPECT_EQ(Std(zero), std::string("bb\0bb", 5));
}

// Two rules select characters: the flag selects the tab and the accented letter, and the last
// argument lists further characters. Each selected UTF-16 unit is overwritten by one replacement
// unit, so positions in the text stay valid.
TEST(StringUtilReplace, UnsupportedCharactersKeepTheLength)
{
    UTF16String text(u"a\tb\u00E9c");
    StringUtil::ReplaceUnsupportCharacters(text, u'_', true, UTF16String());
    EXPECT_EQ(Std(text), u"a_b_c");

    UTF16String unchanged(u"a\tb\u00E9c");
    // With the flag off and an empty list, neither rule selects anything.
    StringUtil::ReplaceUnsupportCharacters(unchanged, u'_', false, UTF16String());
    EXPECT_EQ(Std(unchanged), u"a\tb\u00E9c");

    UTF16String listed(u"a/b\\c\u00E9");
    StringUtil::ReplaceUnsupportCharacters(listed, u'-', false, UTF16String(u"/\\"));
    EXPECT_EQ(Std(listed), u"a-b-c\u00E9");

    UTF16String both(u"a/\u00E9~");
    // Both rules apply in one call: the slash is replaced because it is listed, the accented
    // letter because of the flag. The tilde, at the end of printable ASCII, stays.
    StringUtil::ReplaceUnsupportCharacters(both, u'?', true, UTF16String(u"/"));
    EXPECT_EQ(Std(both), u"a??~");

    // A listed surrogate pair becomes two units; a character sharing its
    // lead surrogate is left whole.
    UTF16String pairs(u"\U0001F600\U0001F601");
    StringUtil::ReplaceUnsupportCharacters(pairs, u'?', false, UTF16String(u"\U0001F600"));
    // Both emoji begin with the same surrogate, so comparing single units would have damaged the
    // second one.
    EXPECT_EQ(Std(pairs), u"??\U0001F601");

    UTF16String empty;
    StringUtil::ReplaceUnsupportCharacters(empty, u'?', true, UTF16String(u"x"));
    EXPECT_TRUE(empty.IsEmpty());

    // A zero replacement is stored as a unit; nothing is cut.
    UTF16String zero(u"a\tb");
    StringUtil::ReplaceUnsupportCharacters(zero, u'\0', true, UTF16String());
    // The length is passed explicitly so that the comparison reaches past the zero unit to the b.
    EXPECT_EQ(Std(zero), std::u16string(u"a\0b", 3));
}

// ---- sub-entity ids

TEST(StringUtilSubEntity, ComposeAndDecompose)
{
    // An empty sub-id adds no separator, so the composed text equals the plain id.
    EXPECT_EQ(Std(StringUtil::ComposeSubEntId("face", UTF8String())), "face");
    EXPECT_EQ(Std(StringUtil::ComposeSubEntId("face", UTF8String("3"))), "face#@#3");
    // A UTF-16 sub-id is converted to UTF-8 before it is appended: U+00E9 becomes the bytes C3 A9.
    EXPECT_EQ(Std(StringUtil::ComposeSubEntId("face", UTF16String(u"\u00E9"))), "face#@#\xC3\xA9");
    EXPECT_EQ(Std(StringUtil::ComposeSubEntId("face", UTF16String())), "face");

    struct Case {
        const char* composed;
        const char* id;
        const char16_t* sub;
    };
    // The text is divided at the first separator, and later ones stay in the sub-id. An id that
    // itself contained the separator would therefore not come back whole. "a" and "a#@#" give the
    // same two parts, and an incomplete separator is ordinary text.
    const Case cases[] = {
        {"a#@#b#@#c", "a", u"b#@#c"},
        {"a", "a", u""},
        {"", "", u""},
        {"#@#x", "", u"x"},
        {"a#@#", "a", u""},
        {"a#@b", "a#@b", u""},
        {"face#@#\xC3\xA9", "face", u"\u00E9"},
    };
    for (const Case& c : cases) {
        // Both outputs start with old content to show that they are overwritten even when the
        // composed text has no sub-id.
        UTF8String id("old");
        UTF16String sub(u"old");
        StringUtil::DecomposeSubEntId(c.composed, id, sub);
        EXPECT_EQ(Std(id), c.id) << c.composed;
        EXPECT_EQ(Std(sub), c.sub) << c.composed;
    }
}

// ---- data return codes

TEST(StringUtilDataReturnCode, NamesEveryValue)
{
    // Values without a name, negative ones included, give a fixed text, so an unexpected code can
    // still be printed.
    const std::pair<int32_t, const char*> names[] = {
        {kDataReturnCode_Ok, "kDataReturnCode_Ok"},
        {kDataReturnCode_Failed, "kDataReturnCode_Failed"},
        {kDataReturnCode_UnspecifiedParameterRange, "kDataReturnCode_UnspecifiedParameterRange"},
        {kDataReturnCode_UnknownId, "kDataReturnCode_UnknownId"},
        {kDataReturnCode_ValueNotReliable, "kDataReturnCode_ValueNotReliable"},
        {kDataReturnCode_NotImplemented, "kDataReturnCode_NotImplemented"},
        {6, "*Unknown value of DataReturnType*"},
        {9, "*Unknown value of DataReturnType*"},
        {-1, "*Unknown value of DataReturnType*"},
        {INT32_MIN, "*Unknown value of DataReturnType*"},
    };
    for (const auto& [code, name] : names) {
        EXPECT_EQ(Std(StringUtil::FromDataReturnType(static_cast<DataReturnCodeEnum>(code), "%s")), name) << code;
    }
    // Pins the highest named code used here, so that 6 in the table is the first value behind it.
    EXPECT_EQ(kDataReturnCode_NotImplemented, 5);
}

// The format must take exactly one narrow string, the name. Flags, width, precision and
// surrounding text work as in printf.
TEST(StringUtilDataReturnCode, FormatsTheName)
{
    EXPECT_EQ(Std(StringUtil::FromDataReturnType(kDataReturnCode_Ok, "code %s.")), "code kDataReturnCode_Ok.");
    // The name has 22 characters, so a left-aligned width of 24 adds two spaces.
    EXPECT_EQ(Std(StringUtil::FromDataReturnType(kDataReturnCode_Failed, "[%-24s]")),
              "[kDataReturnCode_Failed  ]");
    EXPECT_EQ(Std(StringUtil::FromDataReturnType(kDataReturnCode_Failed, "%.4s%%")), "kDat%");
    // 488 dots and the 22 characters of the name make 510, the longest result. One more dot gives
    // the empty text, not a cut one.
    const std::string padding(488, '.');
    EXPECT_EQ(StringUtil::FromDataReturnType(kDataReturnCode_Failed, (padding + "%s").c_str()).Length(), 510u);
    EXPECT_TRUE(StringUtil::FromDataReturnType(kDataReturnCode_Failed, (padding + ".%s").c_str()).IsEmpty());
    // Besides wrong or missing conversions, this includes a wide-string conversion, a width taken
    // from an argument and a width of 600 that could not fit.
    for (const char* format : {"", "%d", "%s %s", "%ls", "%n", "%*s", "%600s", "no conversion"}) {
        EXPECT_TRUE(StringUtil::FromDataReturnType(kDataReturnCode_Ok, format).IsEmpty()) << format;
    }
}

}  // namespace
}  // namespace Zel
