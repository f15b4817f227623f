// Bounds-checked string functions with the behaviour of the C standard's
// bounding-checking interfaces (its Annex K), which this platform's C library
// does not provide. A refused parameter calls the invalid-parameter handler
// (InvalidParameterHandler.h) and the function answers EINVAL or ERANGE;
// where the destination is usable it is left holding the empty string.
//
//   char dest[4];
//   platform::strncpy_s(dest, sizeof dest, "abcdef", platform::kTruncate);
//   // kStringTruncated, dest "abc"
#pragma once

#include <cstddef>

namespace Zel::platform {

// The count of strncpy_s that asks to cut a source that does not fit.
inline constexpr size_t kTruncate = static_cast<size_t>(-1);
// What strncpy_s answers when it cut the source on request.
inline constexpr int kStringTruncated = 80;

int strcpy_s(char* dest, size_t destSize, const char* src) noexcept;
int strncpy_s(char* dest, size_t destSize, const char* src, size_t count) noexcept;
int strcat_s(char* dest, size_t destSize, const char* src) noexcept;
int wcscpy_s(char16_t* dest, size_t destSize, const char16_t* src) noexcept;
char* strtok_s(char* text, const char* delimiters, char** context) noexcept;
int getenv_s(size_t* requiredSize, char* buffer, size_t bufferSize, const char* name) noexcept;

}  // namespace Zel::platform
