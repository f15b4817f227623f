// Upper bounds of conversion results, shared by the converters and the
// string classes so that a buffer sized by one is trusted by the other.
// Internal to the library.
#pragma once

#include <cstddef>

namespace Zel::internal {

// An upper bound of the UTF-8 bytes that n UTF-16 units convert to: 1, 2 or
// 3 bytes by each unit's value (a surrogate pair, 4 bytes, is bounded by
// 3 + 3). Far tighter than 3 bytes per unit for mostly ASCII text.
size_t UTF8BoundOfUTF16(const char16_t* s, size_t n);

// ConvertUTF16ToUTF8 of n units into a buffer that holds at least
// UTF8BoundOfUTF16(s, n) + 1 bytes, without measuring again; returns the
// bytes written before the terminator.
size_t ConvertUTF16ToUTF8WithinBound(const char16_t* s, size_t n, char* output);

}  // namespace Zel::internal
