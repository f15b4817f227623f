/*
 * Each checked conversion tests the value before it casts, so the cast itself cannot overflow or
 * wrap. A value outside the range goes to Reject, which throws and does not return; that is why
 * nothing follows the call in the failing branch. Floating-point sources need range tests that
 * also settle what happens to a NaN, signed sources need a sign or two-sided test, and unsigned
 * sources need only an upper limit. The conversions at the end have no test: they either keep the
 * value or accept that it changes.
 */
#include "zel/core/NumericConverter.h"

#include "zel/core/UTFString.h"
#include "zel/events/NumericConverterException.h"

namespace Zel {
namespace {

// The type names and the exception are built only here, off the accepted
// path.
[[noreturn, gnu::cold, gnu::noinline]] void Reject(const char* source, const char* target) {
    // Both texts go into the exception, so callers pass the interface's type names and not the C++
    // types they are declared with: LongToULong takes an int32_t but says "long".
    throw NumericConverterException(UTF8String(source), UTF8String(target));
}

// True only for lo <= value <= hi; a NaN is never within any range.
template <class Float>
constexpr bool Within(Float value, Float lo, Float hi) {
    // Both comparisons are false for a NaN, so no separate NaN test is needed. The seemingly equal
    // !(value < lo || value > hi) would let a NaN through to an integer cast, which is undefined
    // behaviour.
    return value >= lo && value <= hi;
}

}  // namespace

float NumericConverter::DoubleToFloat(double value) {
    // The largest float, 3.4028234663852886e38, is exactly representable as
    // a double. NaN passes through as NaN.
    constexpr double kMax = 3.4028234663852886e38;
    // Both comparisons are false for a NaN, so it reaches the cast; a negated Within would reject
    // it. Infinities lie beyond kMax and are rejected. A value within the range may still lose
    // digits, as 0.1 does.
    if (value > kMax || value < -kMax) {
        Reject("double", "float");
    }
    return static_cast<float>(value);
}

int32_t NumericConverter::DoubleToInt(double value) {
    // Both limits are exact doubles. The test comes before the fraction is dropped, so
    // 2147483647.0 is accepted while 2147483647.5 and -2147483648.5 are rejected.
    if (!Within(value, -2147483648.0, 2147483647.0)) {
        Reject("double", "int");
    }
    return static_cast<int32_t>(value);
}

unsigned char NumericConverter::DoubleToUChar(double value) {
    // Tested before truncation: 254.9 gives 254, but 255.5 and -0.5 are rejected.
    if (!Within(value, 0.0, 255.0)) {
        Reject("double", "unsigned char");
    }
    return static_cast<unsigned char>(value);
}

uint32_t NumericConverter::DoubleToULong(double value) {
    // The upper limit is 2^32 - 1. A double has 53 bits of precision and holds it exactly, so the
    // limit can be inclusive, unlike the one in FloatToInt.
    if (!Within(value, 0.0, 4294967295.0)) {
        Reject("double", "unsigned long");
    }
    return static_cast<uint32_t>(value);
}

// A float has 24 bits of precision, so 2147483647 written as a float rounds up to 2^31, and an
// inclusive test against it would accept a value that overflows the cast. Hence the strict upper
// comparison. The negation around the whole test makes a NaN fail it.
int32_t NumericConverter::FloatToInt(float value) {
    // 2^31 itself is a float but no int; the largest float below it,
    // 2147483520, is the largest accepted value.
    if (!(value >= -2147483648.0f && value < 2147483648.0f)) {
        Reject("float", "int");
    }
    return static_cast<int32_t>(value);
}

unsigned char NumericConverter::FloatToUChar(float value) {
    // 255 is exact in a float, so the inclusive test of Within is enough here.
    if (!Within(value, 0.0f, 255.0f)) {
        Reject("float", "unsigned char");
    }
    return static_cast<unsigned char>(value);
}

size_t NumericConverter::Int64ToSize(int64_t value) {
    // Only the sign is tested: with a size_t of 64 bits every int64_t from 0 up fits. A narrower
    // size_t would need an upper limit too.
    if (value < 0) {
        Reject("int64_t", "size_t");
    }
    return static_cast<size_t>(value);
}

char NumericConverter::IntToChar(int32_t value) {
    // Whether char is signed depends on the platform; 0 to 127 is the range both forms share, so
    // 200 is rejected even where char is unsigned.
    if (value < 0 || value > 127) {
        Reject("int", "char");
    }
    return static_cast<char>(value);
}

int16_t NumericConverter::IntToShort(int32_t value) {
    // Both ends are included: -32768 passes and 32768 is rejected.
    if (value < -32768 || value > 32767) {
        Reject("int", "short");
    }
    return static_cast<int16_t>(value);
}

size_t NumericConverter::IntToSize(int32_t value) {
    // Without this test -1 would become the largest size_t. No upper limit is needed, because the
    // target holds every int32_t from 0 up.
    if (value < 0) {
        Reject("int", "size_t");
    }
    return static_cast<size_t>(value);
}

unsigned char NumericConverter::IntToUChar(int32_t value) {
    if (value < 0 || value > 255) {
        Reject("int", "unsigned char");
    }
    return static_cast<unsigned char>(value);
}

uint64_t NumericConverter::IntToUInt64(int32_t value) {
    if (value < 0) {
        Reject("int", "uint64_t");
    }
    return static_cast<uint64_t>(value);
}

unsigned int NumericConverter::IntToUInt(int32_t value) {
    if (value < 0) {
        Reject("int", "unsigned int");
    }
    return static_cast<unsigned int>(value);
}

uint32_t NumericConverter::IntToULong(int32_t value) {
    if (value < 0) {
        Reject("int", "unsigned long");
    }
    return static_cast<uint32_t>(value);
}

uint16_t NumericConverter::IntToUShort(int32_t value) {
    if (value < 0 || value > 65535) {
        Reject("int", "unsigned short");
    }
    return static_cast<uint16_t>(value);
}

double NumericConverter::LLongToDouble(int64_t value) {
    constexpr int64_t kMaxExact = (int64_t{1} << 53) - 1;
    // The limit is 9007199254740991. From 2^53 on, different integers can share a double: 2^53 + 1
    // would round to 2^53. So 2^53 is rejected too, although it is exact itself.
    if (value < -kMaxExact || value > kMaxExact) {
        Reject("long long", "double");
    }
    return static_cast<double>(value);
}

int32_t NumericConverter::LLongToLong(int64_t value) {
    // INT32_MIN and INT32_MAX are widened to 64 bits for the comparison, so no bits of value are
    // lost before the test.
    if (value < INT32_MIN || value > INT32_MAX) {
        Reject("__int64", "long");
    }
    return static_cast<int32_t>(value);
}

size_t NumericConverter::LLongToSize(int64_t value) {
    if (value < 0) {
        Reject("long long", "size_t");
    }
    return static_cast<size_t>(value);
}

uint64_t NumericConverter::LLongToUInt64(int64_t value) {
    if (value < 0) {
        Reject("long long", "uint64_t");
    }
    return static_cast<uint64_t>(value);
}

size_t NumericConverter::LongToSize(int32_t value) {
    if (value < 0) {
        Reject("long", "size_t");
    }
    return static_cast<size_t>(value);
}

uint64_t NumericConverter::LongToUInt64(int32_t value) {
    if (value < 0) {
        Reject("long", "uint64_t");
    }
    return static_cast<uint64_t>(value);
}

uint32_t NumericConverter::LongToULong(int32_t value) {
    if (value < 0) {
        Reject("long", "unsigned long");
    }
    return static_cast<uint32_t>(value);
}

uint16_t NumericConverter::LongToUShort(int32_t value) {
    if (value < 0 || value > 65535) {
        Reject("long", "unsigned short");
    }
    return static_cast<uint16_t>(value);
}

size_t NumericConverter::OffToSize(int32_t value) {
    if (value < 0) {
        Reject("off_t", "size_t");
    }
    return static_cast<size_t>(value);
}

// SizeToInt32 and SizeToInt64 compare the size itself: a comparison through
// a rounded double would let sizes up to 2^63 + 512 through SizeToInt64 and
// make them negative.
int32_t NumericConverter::SizeToInt32(size_t value) {
    // The cast makes the limit unsigned and as wide as value, so no sign changes in the
    // comparison: 2147483647 passes and 2147483648 is rejected.
    if (value > static_cast<size_t>(INT32_MAX)) {
        Reject("size_t", "int32_t");
    }
    return static_cast<int32_t>(value);
}

int64_t NumericConverter::SizeToInt64(size_t value) {
    // The smallest rejected size is 2^63, which the cast would turn into the lowest int64_t.
    if (value > static_cast<size_t>(INT64_MAX)) {
        Reject("size_t", "int64_t");
    }
    return static_cast<int64_t>(value);
}

int32_t NumericConverter::SizeToInt(size_t value) {
    if (value > static_cast<size_t>(INT32_MAX)) {
        Reject("size_t", "int");
    }
    return static_cast<int32_t>(value);
}

int32_t NumericConverter::SizeToLong(size_t value) {
    if (value > static_cast<size_t>(INT32_MAX)) {
        Reject("size_t", "long");
    }
    return static_cast<int32_t>(value);
}

int32_t NumericConverter::SizeToOff(size_t value) {
    if (value > static_cast<size_t>(INT32_MAX)) {
        Reject("size_t", "off_t");
    }
    return static_cast<int32_t>(value);
}

unsigned char NumericConverter::SizeToUChar(size_t value) {
    if (value > 255) {
        Reject("size_t", "unsigned char");
    }
    return static_cast<unsigned char>(value);
}

uint32_t NumericConverter::SizeToUInt32(size_t value) {
    // Compared at the full width of size_t: after a cast, 2^32 would have been cut to its low 32
    // bits and would pass as 0.
    if (value > UINT32_MAX) {
        Reject("size_t", "uint32_t");
    }
    return static_cast<uint32_t>(value);
}

unsigned int NumericConverter::SizeToUInt(size_t value) {
    if (value > UINT32_MAX) {
        Reject("size_t", "unsigned int");
    }
    return static_cast<unsigned int>(value);
}

uint32_t NumericConverter::SizeToULong(size_t value) {
    if (value > UINT32_MAX) {
        Reject("size_t", "unsigned long");
    }
    return static_cast<uint32_t>(value);
}

int32_t NumericConverter::UInt32ToLong(uint32_t value) {
    if (value > static_cast<uint32_t>(INT32_MAX)) {
        Reject("uint32_t", "long");
    }
    return static_cast<int32_t>(value);
}

int32_t NumericConverter::UInt64ToInt(uint64_t value) {
    if (value > static_cast<uint64_t>(INT32_MAX)) {
        Reject("uint64_t", "int");
    }
    return static_cast<int32_t>(value);
}

int64_t NumericConverter::UInt64ToLLong(uint64_t value) {
    // Source and target are equally wide, so only the top bit matters: a value that has it set
    // would come out negative.
    if (value > static_cast<uint64_t>(INT64_MAX)) {
        Reject("uint64_t", "long long");
    }
    return static_cast<int64_t>(value);
}

int32_t NumericConverter::UInt64ToLong(uint64_t value) {
    if (value > static_cast<uint64_t>(INT32_MAX)) {
        Reject("uint64_t", "long");
    }
    return static_cast<int32_t>(value);
}

unsigned int NumericConverter::UInt64ToUInt(uint64_t value) {
    if (value > UINT32_MAX) {
        Reject("uint64_t", "unsigned int");
    }
    return static_cast<unsigned int>(value);
}

uint32_t NumericConverter::UInt64ToULong(uint64_t value) {
    if (value > UINT32_MAX) {
        Reject("uint64_t", "unsigned long");
    }
    return static_cast<uint32_t>(value);
}

int32_t NumericConverter::UIntToInt(unsigned int value) {
    if (value > static_cast<unsigned int>(INT32_MAX)) {
        Reject("unsigned int", "int");
    }
    return static_cast<int32_t>(value);
}

unsigned char NumericConverter::UIntToUChar(unsigned int value) {
    if (value > 255) {
        Reject("unsigned int", "unsigned char");
    }
    return static_cast<unsigned char>(value);
}

int32_t NumericConverter::ULongToInt(uint32_t value) {
    if (value > static_cast<uint32_t>(INT32_MAX)) {
        Reject("unsigned long", "int");
    }
    return static_cast<int32_t>(value);
}

int32_t NumericConverter::ULongToLong(uint32_t value) {
    // The cast alone would keep the 32 bits and turn 2147483648 into -2147483648.
    if (value > static_cast<uint32_t>(INT32_MAX)) {
        Reject("unsigned long", "long");
    }
    return static_cast<int32_t>(value);
}

unsigned char NumericConverter::UShortToUChar(uint16_t value) {
    // The cast alone would keep the low 8 bits and turn 256 into 0.
    if (value > 255) {
        Reject("unsigned short", "unsigned char");
    }
    return static_cast<unsigned char>(value);
}

// 4294967297, which is 2^32 + 1, gives 1. LLongToLong is the counterpart that throws for such a
// value.
int32_t NumericConverter::Int64ToLong(int64_t value, bool /*flag*/) {
    // Modular since C++20: the low 32 bits, read as signed.
    return static_cast<int32_t>(value);
}

double NumericConverter::IntToDouble(int32_t value) { return value; }
int32_t NumericConverter::IntToOff(int32_t value) { return value; }
int32_t NumericConverter::LongToInt(int32_t value) { return value; }
// Takes sizes of a magnitude that LLongToDouble rejects: 2^53 + 1 comes back as 2^53.
double NumericConverter::SizeToDouble(size_t value) { return static_cast<double>(value); }
size_t NumericConverter::UInt32ToSize(uint32_t value) { return value; }
uint32_t NumericConverter::UInt32ToULong(uint32_t value) { return value; }
// The value is kept as long as size_t has 64 bits; a narrower one would drop the upper bits
// without an exception.
size_t NumericConverter::UInt64ToSize(uint64_t value) { return value; }
double NumericConverter::UIntToDouble(unsigned int value) { return value; }
size_t NumericConverter::ULongToSize(uint32_t value) { return value; }
unsigned int NumericConverter::ULongToUInt(uint32_t value) { return value; }
int32_t NumericConverter::UShortToInt(uint16_t value) { return value; }

}  // namespace Zel
