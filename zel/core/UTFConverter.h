// Conversions of a run of code units between UTF-8, UTF-16 and UTF-32, one
// function per direction.
//
// Each converter takes the source units and the source size in bytes (a
// UTF-16 source holds size / 2 units, a UTF-32 source size / 4; a remainder
// is ignored), an output buffer or null, and the output capacity in bytes. It
// returns the output size in bytes without the terminator. With a null buffer
// it only measures; with a buffer it stores the units and one zero unit after
// them, so a caller measures first and then gives measured size + one unit:
//
//   size_t n = ConvertUTF8ToUTF16(s, len, nullptr, 0);
//   std::vector<char16_t> out(n / 2 + 1);
//   ConvertUTF8ToUTF16(s, len, out.data(), out.size() * 2);
//
// The converters never validate and never fail: ill-formed input (overlong
// forms, encoded surrogates, stray continuation bytes, unpaired surrogates)
// goes through fixed arithmetic. A UTF-8 sequence cut off by the end of the
// input, or a high surrogate that is the last unit, ends the conversion.
// ConvertUTF32ToUTF8 honours its capacity by skipping code points that do not
// fit together with the terminator (the terminator always fits when the
// capacity is at least one byte). The other five never write beyond the
// capacity either: when it cannot hold the whole result plus the terminator
// they return 0 and write nothing at all, so a short buffer never yields a
// silently cut text. Callers that measure first never meet this case.
#pragma once

#include <cstddef>

#include "zel/core/Export.h"

namespace Zel {

ZEL_API size_t ConvertUTF8ToUTF32(const char* source, size_t sourceBytes, unsigned int* output, size_t capacity);
ZEL_API size_t ConvertUTF8ToUTF16(const char* source, size_t sourceBytes, char16_t* output, size_t capacity);
ZEL_API size_t ConvertUTF32ToUTF8(const unsigned int* source, size_t sourceBytes, char* output, size_t capacity);
ZEL_API size_t ConvertUTF16ToUTF8(const char16_t* source, size_t sourceBytes, char* output, size_t capacity);
ZEL_API size_t ConvertUTF16ToUTF32(const char16_t* source, size_t sourceBytes, unsigned int* output, size_t capacity);
ZEL_API size_t ConvertUTF32ToUTF16(const unsigned int* source, size_t sourceBytes, char16_t* output, size_t capacity);

}  // namespace Zel
