/*
 * Checks each numeric conversion at the edges of its target's range. Every table row holds a
 * deferred call and the text it should produce: either the converted value or the message of the
 * exception. Show turns values into text and Rejection builds the message, so one loop can run all
 * rows and compare plain strings. The limits follow a 32-bit long and off_t, even where the
 * platform's own types are wider.
 */
#include "zel/core/NumericConverter.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

#include "zel/events/NumericConverterException.h"

namespace Zel {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Serves both as an input that must be rejected and as the direction in which nextafter steps to
// the next larger double.
constexpr double kInf = std::numeric_limits<double>::infinity();
// A NaN compares false with every bound, so a check that only asks whether the value is below the
// minimum or above the maximum would let it through.
constexpr float kNaNf = std::numeric_limits<float>::quiet_NaN();
// The largest finite float, written as a double. The next double above it must already be
// rejected, although rounding to nearest would bring it back to this value.
constexpr double kFloatMax = 3.4028234663852886e38;
// The smallest value that no longer fits an int64_t, one above INT64_MAX.
constexpr uint64_t k2To63 = uint64_t{1} << 63;
// Converted to a signed type this becomes -1, which is below every upper limit, so it exposes a
// comparison made on signed values.
constexpr size_t kSizeMax = std::numeric_limits<size_t>::max();

// The result as text: integers in decimal (chars as numbers), floating-point
// values in their shortest round-trip form, "nan" for a NaN.
template <class T>
std::string Show(T value) {
    // Decided at compile time, so std::isnan and the floating-point to_chars are compiled only for
    // float and double.
    if constexpr (std::is_floating_point_v<T>) {
        // The text the library gives for a NaN can carry a sign or a payload, so it is fixed here.
        if (std::isnan(value)) {
            return "nan";
        }
        // The shortest form of a double needs about 24 characters, so to_chars cannot run out of
        // room and its error code is not looked at.
        char buffer[64];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        // to_chars writes no terminating null, so the string is built from the two pointers.
        return std::string(buffer, end);
    } else {
        // Unary plus promotes the char and short types to int, so an unsigned char of 255 is shown
        // as 255 and not as a character.
        return std::to_string(+value);
    }
}

// Builds the whole outcome expected of a rejected call. The prefix must match the one the loop
// below puts before the exception's text. The type names are passed in because they do not follow
// from the method name: LLongToLong reports __int64 where LLongToDouble reports long long.
std::string Rejection(const char* source, const char* target) {
    return std::string("rejects: Value of ") + source + " cannot be stored in a variable of type " +
           target + ".";
}

// One row: the call as written, for failure output, a function that performs it, and the expected
// text. Keeping the call in a function delays it until the loop's try block; made while the table
// is being built, the first rejection would end the test.
struct Case {
    const char* call;
    std::string (*run)();
    std::string expected;
};

// The lambda captures nothing, so it converts to the plain function pointer in Case. The constants
// it names have namespace scope and need no capture. Commas inside the call's own parentheses do
// not split the macro argument.
#define ACCEPTS(call, text) \
    Case { #call, [] { return Show(NumericConverter::call); }, text }
// Show is never reached when the conversion throws. If it does return, the row fails with the
// value that was wrongly accepted.
#define REJECTS(call, source, target) \
    Case { #call, [] { return Show(NumericConverter::call); }, Rejection(source, target) }

// Both sides of every limit. A rejection is caught as the hierarchy's base,
// as callers catch it, and shown with the exception's own text, which names
// the source type first and the target type second.
TEST(NumericConverterTest, EveryConversionAcceptsUpToItsLimitsAndRejectsPastThem) {
    // Floating-point limits apply before the fraction is dropped: -2.9 becomes -2, but
    // 2147483647.5 is rejected as an int and -0.5 as an unsigned type, though both would truncate
    // into range. IntToChar takes only 0 to 127, so negative values fail even where char is
    // signed. LLongToDouble stops at 2^53 - 1, while SizeToDouble does not check and rounds
    // 9007199254740993 to 9007199254740992. Int64ToLong turns 4294967297, which is 2^32 + 1, into
    // 1.
    const Case cases[] = {
        // Floating point. A NaN fits no integer type; DoubleToFloat keeps it.
        ACCEPTS(DoubleToFloat(kFloatMax), "3.4028235e+38"),
        ACCEPTS(DoubleToFloat(-kFloatMax), "-3.4028235e+38"),
        REJECTS(DoubleToFloat(std::nextafter(kFloatMax, kInf)), "double", "float"),
        REJECTS(DoubleToFloat(-std::nextafter(kFloatMax, kInf)), "double", "float"),
        REJECTS(DoubleToFloat(kInf), "double", "float"),
        REJECTS(DoubleToFloat(-kInf), "double", "float"),
        ACCEPTS(DoubleToFloat(0.1), "0.1"),
        ACCEPTS(DoubleToFloat(kNaN), "nan"),

        ACCEPTS(DoubleToInt(2147483647.0), "2147483647"),
        REJECTS(DoubleToInt(2147483647.5), "double", "int"),
        ACCEPTS(DoubleToInt(-2147483648.0), "-2147483648"),
        REJECTS(DoubleToInt(-2147483648.5), "double", "int"),
        ACCEPTS(DoubleToInt(-2.9), "-2"),
        REJECTS(DoubleToInt(kNaN), "double", "int"),
        REJECTS(DoubleToInt(-kInf), "double", "int"),

        ACCEPTS(DoubleToUChar(255.0), "255"),
        REJECTS(DoubleToUChar(255.5), "double", "unsigned char"),
        ACCEPTS(DoubleToUChar(-0.0), "0"),
        REJECTS(DoubleToUChar(-0.5), "double", "unsigned char"),
        REJECTS(DoubleToUChar(kNaN), "double", "unsigned char"),

        ACCEPTS(DoubleToULong(4294967295.0), "4294967295"),
        REJECTS(DoubleToULong(4294967295.5), "double", "unsigned long"),
        ACCEPTS(DoubleToULong(0.0), "0"),
        REJECTS(DoubleToULong(-0.5), "double", "unsigned long"),
        REJECTS(DoubleToULong(kNaN), "double", "unsigned long"),

        // 2^31 is a float but no int: the largest float below it is the limit.
        ACCEPTS(FloatToInt(2147483520.0f), "2147483520"),
        REJECTS(FloatToInt(2147483648.0f), "float", "int"),
        ACCEPTS(FloatToInt(-2147483648.0f), "-2147483648"),
        REJECTS(FloatToInt(-2147483904.0f), "float", "int"),
        ACCEPTS(FloatToInt(-2.9f), "-2"),
        REJECTS(FloatToInt(kNaNf), "float", "int"),

        ACCEPTS(FloatToUChar(255.0f), "255"),
        REJECTS(FloatToUChar(255.5f), "float", "unsigned char"),
        ACCEPTS(FloatToUChar(0.0f), "0"),
        REJECTS(FloatToUChar(-0.5f), "float", "unsigned char"),
        REJECTS(FloatToUChar(kNaNf), "float", "unsigned char"),

        // Signed sources.
        ACCEPTS(Int64ToSize(0), "0"),
        ACCEPTS(Int64ToSize(INT64_MAX), "9223372036854775807"),
        REJECTS(Int64ToSize(-1), "int64_t", "size_t"),

        ACCEPTS(IntToChar(0), "0"),
        ACCEPTS(IntToChar(127), "127"),
        REJECTS(IntToChar(-1), "int", "char"),
        REJECTS(IntToChar(128), "int", "char"),

        ACCEPTS(IntToShort(-32768), "-32768"),
        ACCEPTS(IntToShort(32767), "32767"),
        REJECTS(IntToShort(-32769), "int", "short"),
        REJECTS(IntToShort(32768), "int", "short"),

        ACCEPTS(IntToSize(0), "0"),
        ACCEPTS(IntToSize(INT32_MAX), "2147483647"),
        REJECTS(IntToSize(-1), "int", "size_t"),

        ACCEPTS(IntToUChar(0), "0"),
        ACCEPTS(IntToUChar(255), "255"),
        REJECTS(IntToUChar(-1), "int", "unsigned char"),
        REJECTS(IntToUChar(256), "int", "unsigned char"),

        ACCEPTS(IntToUInt64(0), "0"),
        REJECTS(IntToUInt64(-1), "int", "uint64_t"),
        ACCEPTS(IntToUInt(INT32_MAX), "2147483647"),
        REJECTS(IntToUInt(-1), "int", "unsigned int"),
        ACCEPTS(IntToULong(0), "0"),
        REJECTS(IntToULong(INT32_MIN), "int", "unsigned long"),

        ACCEPTS(IntToUShort(0), "0"),
        ACCEPTS(IntToUShort(65535), "65535"),
        REJECTS(IntToUShort(-1), "int", "unsigned short"),
        REJECTS(IntToUShort(65536), "int", "unsigned short"),

        ACCEPTS(LLongToDouble(9007199254740991), "9007199254740991"),
        ACCEPTS(LLongToDouble(-9007199254740991), "-9007199254740991"),
        REJECTS(LLongToDouble(9007199254740992), "long long", "double"),
        REJECTS(LLongToDouble(-9007199254740992), "long long", "double"),

        ACCEPTS(LLongToLong(-2147483648), "-2147483648"),
        ACCEPTS(LLongToLong(2147483647), "2147483647"),
        REJECTS(LLongToLong(-2147483649), "__int64", "long"),
        REJECTS(LLongToLong(2147483648), "__int64", "long"),

        ACCEPTS(LLongToSize(0), "0"),
        REJECTS(LLongToSize(-1), "long long", "size_t"),
        ACCEPTS(LLongToUInt64(INT64_MAX), "9223372036854775807"),
        REJECTS(LLongToUInt64(INT64_MIN), "long long", "uint64_t"),

        ACCEPTS(LongToSize(0), "0"),
        REJECTS(LongToSize(-1), "long", "size_t"),
        ACCEPTS(LongToUInt64(INT32_MAX), "2147483647"),
        REJECTS(LongToUInt64(-1), "long", "uint64_t"),
        ACCEPTS(LongToULong(0), "0"),
        REJECTS(LongToULong(-1), "long", "unsigned long"),

        ACCEPTS(LongToUShort(0), "0"),
        ACCEPTS(LongToUShort(65535), "65535"),
        REJECTS(LongToUShort(-1), "long", "unsigned short"),
        REJECTS(LongToUShort(65536), "long", "unsigned short"),

        ACCEPTS(OffToSize(0), "0"),
        REJECTS(OffToSize(-1), "off_t", "size_t"),

        // Unsigned sources, compared exactly: 2^63 + 512 rounds to 2^63 as a
        // double but is no int64_t.
        ACCEPTS(SizeToInt32(2147483647), "2147483647"),
        REJECTS(SizeToInt32(2147483648), "size_t", "int32_t"),
        REJECTS(SizeToInt32(kSizeMax), "size_t", "int32_t"),

        ACCEPTS(SizeToInt64(INT64_MAX), "9223372036854775807"),
        REJECTS(SizeToInt64(k2To63), "size_t", "int64_t"),
        REJECTS(SizeToInt64(k2To63 + 512), "size_t", "int64_t"),
        REJECTS(SizeToInt64(kSizeMax), "size_t", "int64_t"),

        ACCEPTS(SizeToInt(2147483647), "2147483647"),
        REJECTS(SizeToInt(2147483648), "size_t", "int"),
        ACCEPTS(SizeToLong(2147483647), "2147483647"),
        REJECTS(SizeToLong(2147483648), "size_t", "long"),
        ACCEPTS(SizeToOff(2147483647), "2147483647"),
        REJECTS(SizeToOff(2147483648), "size_t", "off_t"),
        ACCEPTS(SizeToUChar(255), "255"),
        REJECTS(SizeToUChar(256), "size_t", "unsigned char"),
        ACCEPTS(SizeToUInt32(4294967295), "4294967295"),
        REJECTS(SizeToUInt32(4294967296), "size_t", "uint32_t"),
        ACCEPTS(SizeToUInt(4294967295), "4294967295"),
        REJECTS(SizeToUInt(4294967296), "size_t", "unsigned int"),
        ACCEPTS(SizeToULong(4294967295), "4294967295"),
        REJECTS(SizeToULong(4294967296), "size_t", "unsigned long"),
        REJECTS(SizeToULong(kSizeMax), "size_t", "unsigned long"),

        ACCEPTS(UInt32ToLong(2147483647), "2147483647"),
        REJECTS(UInt32ToLong(2147483648), "uint32_t", "long"),
        ACCEPTS(UInt64ToInt(2147483647), "2147483647"),
        REJECTS(UInt64ToInt(2147483648), "uint64_t", "int"),
        ACCEPTS(UInt64ToLLong(INT64_MAX), "9223372036854775807"),
        REJECTS(UInt64ToLLong(k2To63), "uint64_t", "long long"),
        ACCEPTS(UInt64ToLong(2147483647), "2147483647"),
        REJECTS(UInt64ToLong(2147483648), "uint64_t", "long"),
        ACCEPTS(UInt64ToUInt(4294967295), "4294967295"),
        REJECTS(UInt64ToUInt(4294967296), "uint64_t", "unsigned int"),
        ACCEPTS(UInt64ToULong(4294967295), "4294967295"),
        REJECTS(UInt64ToULong(4294967296), "uint64_t", "unsigned long"),
        ACCEPTS(UIntToInt(2147483647u), "2147483647"),
        REJECTS(UIntToInt(2147483648u), "unsigned int", "int"),
        ACCEPTS(UIntToUChar(255u), "255"),
        REJECTS(UIntToUChar(256u), "unsigned int", "unsigned char"),
        ACCEPTS(ULongToInt(2147483647u), "2147483647"),
        REJECTS(ULongToInt(2147483648u), "unsigned long", "int"),
        ACCEPTS(ULongToLong(2147483647u), "2147483647"),
        REJECTS(ULongToLong(4294967295u), "unsigned long", "long"),
        ACCEPTS(UShortToUChar(255), "255"),
        REJECTS(UShortToUChar(256), "unsigned short", "unsigned char"),

        // Conversions that never throw. Int64ToLong keeps the low 32 bits,
        // whatever its flag says.
        ACCEPTS(Int64ToLong(4294967297, true), "1"),
        ACCEPTS(Int64ToLong(4294967297, false), "1"),
        ACCEPTS(Int64ToLong(2147483648, false), "-2147483648"),
        ACCEPTS(Int64ToLong(-1, true), "-1"),
        ACCEPTS(IntToDouble(INT32_MIN), "-2147483648"),
        ACCEPTS(IntToOff(-1), "-1"),
        ACCEPTS(LongToInt(INT32_MIN), "-2147483648"),
        ACCEPTS(SizeToDouble(9007199254740993), "9007199254740992"),
        ACCEPTS(SizeToDouble(kSizeMax), "18446744073709551616"),
        ACCEPTS(UInt32ToSize(4294967295u), "4294967295"),
        ACCEPTS(UInt32ToULong(4294967295u), "4294967295"),
        ACCEPTS(UInt64ToSize(UINT64_MAX), "18446744073709551615"),
        ACCEPTS(UIntToDouble(4294967295u), "4294967295"),
        ACCEPTS(ULongToSize(4294967295u), "4294967295"),
        ACCEPTS(ULongToUInt(4294967295u), "4294967295"),
        ACCEPTS(UShortToInt(65535), "65535"),
    };

    for (const Case& c : cases) {
        std::string outcome;
        try {
            // An exception outside the Exception hierarchy is not caught here and fails the whole
            // test instead of a single row.
            outcome = c.run();
        } catch (const Exception& e) {
            // The handler takes the base class, so the cast is what proves that the object thrown
            // is a NumericConverterException.
            const auto* numeric = dynamic_cast<const NumericConverterException*>(&e);
            // The fallback text equals no expected value, so an exception of another kind is
            // reported as a mismatch and the loop goes on.
            outcome = numeric != nullptr ? "rejects: " + std::string(numeric->ErrorStringDump().Value())
                                         : "throws another Exception";
        }
        // A failed expectation does not stop the loop, so one run shows every wrong row, each
        // named by its call.
        EXPECT_EQ(outcome, c.expected) << c.call;
    }
}

#undef ACCEPTS
#undef REJECTS

}  // namespace
}  // namespace Zel
