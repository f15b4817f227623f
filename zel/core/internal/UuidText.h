// The canonical text of a UUID's 16 bytes, shared by the library's UUID
// makers: 32 lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12
// joined by "-". Internal to the library; not exported.
#pragma once

#include <array>
#include <cstddef>

#include "zel/core/UTFString.h"

namespace Zel::internal {

inline constexpr size_t kUuidBytes = 16;
inline constexpr size_t kUuidTextLength = 36;
inline constexpr char kLowerHexDigits[] = "0123456789abcdef";

// Whether a "-" precedes the hexadecimal digit at this position of the
// 32-digit form.
constexpr bool UuidGroupStartsAt(size_t digit)
{
    return digit == 8 || digit == 12 || digit == 16 || digit == 20;
}

inline UTF8String UuidText(const std::array<unsigned char, kUuidBytes>& bytes)
{
    std::array<char, kUuidTextLength> text{};
    size_t out = 0;
    for (size_t i = 0; i < kUuidBytes; ++i) {
        if (UuidGroupStartsAt(2 * i)) {
            text[out++] = '-';
        }
        text[out++] = kLowerHexDigits[bytes[i] >> 4];
        text[out++] = kLowerHexDigits[bytes[i] & 0x0F];
    }
    return UTF8String(text.data(), text.size());
}

}  // namespace Zel::internal
