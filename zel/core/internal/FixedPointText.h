// Fixed-point text of doubles that no locale can change: the bytes printf's
// "%.Nf" writes in the "C" locale (decimals rounded from the exact binary
// value, ties to even; "-0.000000" for negative zero; "inf", "-inf", "nan",
// "-nan"), without a format string and without the C runtime's locale.
//
// The one formatter behind StringUtil::FromDoubleClassic and the change keys,
// whose texts are stored and compared across hosts. Values whose rounding
// plain arithmetic settles (nearly all) take a fast path; the rest, and every
// precision above 6, go through the exact conversion.
#pragma once

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace Zel::internal {

// A sign, the 309 integer digits of the largest double and the point.
inline constexpr size_t kFixedPointIntegerChars = 311;

// Room for the text of any double with `precision` decimals.
constexpr size_t FixedPointCapacity(int32_t precision)
{
    return kFixedPointIntegerChars + static_cast<size_t>(precision);
}

// The fast path of WriteFixedPoint: the text of value with 1 to 6 decimals
// when plain double arithmetic decides its rounding for certain, written into
// at least kFixedPointQuickRoom characters; null otherwise. Change keys hold
// millions of coordinates, and this is several times faster than the general
// conversion, whose text it matches byte for byte.
//
// For |value| below 2^52 the split into the integer part and the fraction is
// exact, and the fraction times 10^precision (below 2^20) is off by at most
// 2^-33 from the exact product: only a remainder within 2^-30 of one half (a
// tie or near one) can round otherwise than it seems, and those are left to
// the general conversion.
inline constexpr size_t kFixedPointQuickRoom = 24;

// "00" to "99", for writing two digits at a time.
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The fast path's helpers are forced inline so that a caller with a constant
// precision (the change keys' six decimals) gets the digit loops unrolled and
// the range checks folded; a call per coordinate cost more than the writing.
#define ZEL_FIXED_POINT_INLINE inline __attribute__((always_inline))

// Writes the `count` lowest decimal digits of value, right-aligned, ending at
// end; answers the start.
ZEL_FIXED_POINT_INLINE char* WriteDigitsBackwards(char* end, uint64_t value, int32_t count) noexcept
{
    for (; count >= 2; count -= 2) {
        end -= 2;
        const char* pair = kDigitPairs + 2 * (value % 100);
        end[0] = pair[0];
        end[1] = pair[1];
        value /= 100;
    }
    if (count == 1) {
        *--end = static_cast<char>('0' + value % 10);
    }
    return end;
}

ZEL_FIXED_POINT_INLINE int32_t DecimalDigits(uint64_t value) noexcept
{
    if (value < 100000000) {
        // Counted without a loop: coordinates vary in magnitude from one to
        // the next, and a mispredicted exit cost more than the comparisons.
        return 1 + (value >= 10) + (value >= 100) + (value >= 1000) + (value >= 10000) + (value >= 100000) +
               (value >= 1000000) + (value >= 10000000);
    }
    int32_t digits = 1;
    for (; value >= 10000; value /= 10000) {
        digits += 4;
    }
    return digits + (value >= 10) + (value >= 100) + (value >= 1000);
}

ZEL_FIXED_POINT_INLINE char* WriteFixedPointQuickly(char* first, double value, int32_t precision) noexcept
{
    constexpr double kScales[7] = {1.0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    if (precision < 1 || precision > 6) {
        return nullptr;
    }
    const double magnitude = std::fabs(value);
    if (!(magnitude < 4503599627370496.0)) {  // 2^52; also refuses infinities and NaNs
        return nullptr;
    }
    const uint32_t scale = static_cast<uint32_t>(kScales[precision]);
    uint64_t whole = static_cast<uint64_t>(magnitude);
    const double scaled = (magnitude - static_cast<double>(whole)) * kScales[precision];
    uint32_t fraction = static_cast<uint32_t>(scaled);
    const double remainder = scaled - static_cast<double>(fraction);
    constexpr double kTieMargin = 1.0 / (1u << 30);
    if (std::fabs(remainder - 0.5) <= kTieMargin) {
        return nullptr;
    }
    // Rounding up is as likely as not: added, not branched on.
    fraction += static_cast<uint32_t>(remainder > 0.5);
    if (fraction == scale) {
        fraction = 0;
        ++whole;
    }
    // The sign is always written and kept only for a negative value; the
    // room holds it either way.
    char* out = first;
    *out = '-';
    out += std::signbit(value) ? 1 : 0;
    const int32_t digits = DecimalDigits(whole);
    if (whole < 100000000) {
        // Eight digits written at once and the significant ones copied in
        // one move of eight bytes; those past the digits lie within the room
        // and are overwritten or left beyond the end of the text.
        char eight[16] = {};
        WriteDigitsBackwards(eight + 8, whole, 8);
        std::memcpy(out, eight + 8 - digits, 8);
        out += digits;
    } else {
        out += digits;
        WriteDigitsBackwards(out, whole, digits);
    }
    *out++ = '.';
    out += precision;
    WriteDigitsBackwards(out, fraction, precision);
    return out;
}

// Writes value with `precision` (0 or more) decimals into [first, last);
// answers the end of the text, or null when it does not fit.
ZEL_FIXED_POINT_INLINE char* WriteFixedPoint(char* first, char* last, double value, int32_t precision) noexcept
{
    if (last - first >= static_cast<std::ptrdiff_t>(kFixedPointQuickRoom)) {
        if (char* end = WriteFixedPointQuickly(first, value, precision)) {
            return end;
        }
    }
    const std::to_chars_result result = std::to_chars(first, last, value, std::chars_format::fixed, precision);
    return result.ec == std::errc() ? result.ptr : nullptr;
}

#undef ZEL_FIXED_POINT_INLINE

}  // namespace Zel::internal
