// Fixed-point text of doubles that no locale can change: the bytes printf's
// "%.Nf" writes in the "C" locale (decimals rounded from the exact binary
// value, ties to even; "-0.000000" for negative zero; "inf", "-inf", "nan",
// "-nan"), without a format string and without the C runtime's locale.
//
// The one formatter behind StringUtil::FromDoubleClassic and the change keys,
// whose texts are stored and compared across hosts.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <system_error>

namespace Zel::internal {

// A sign, the 309 integer digits of the largest double and the point.
inline constexpr size_t kFixedPointIntegerChars = 311;

// Room for the text of any double with `precision` decimals.
constexpr size_t FixedPointCapacity(int32_t precision)
{
    return kFixedPointIntegerChars + static_cast<size_t>(precision);
}

// Writes value with `precision` (0 or more) decimals into [first, last);
// answers the end of the text, or null when it does not fit.
inline char* WriteFixedPoint(char* first, char* last, double value, int32_t precision) noexcept
{
    const std::to_chars_result result = std::to_chars(first, last, value, std::chars_format::fixed, precision);
    return result.ec == std::errc() ? result.ptr : nullptr;
}

}  // namespace Zel::internal
