// SafeString: bounded wrappers over the C runtime's string, memory,
// formatting and environment functions.
//
// The bounds-checked members behave as the bounds-checking interfaces of the
// C standard define them (zel/platform/BoundsChecked.h): a refused parameter
// calls the process's invalid-parameter handler
// (zel/platform/InvalidParameterHandler.h), whose default returns, and the
// member answers an error number:
//
//   char name[8];
//   SafeString::strcpy_sf(name, sizeof name, "too long for it");   // ERANGE, name ""
//   SafeString::strncpy_sf(name, sizeof name, "too long for it", 20);
//                                                  // cut to fit: "too lon"
//
// Widths follow the 64-bit Windows model: 16-bit wide text is char16_t.
#pragma once

#include <cstddef>

#include "zel/core/Export.h"

namespace Zel {

class ZEL_API SafeString {
public:
    // Copies count bytes; 0 on success, otherwise an error number (EINVAL,
    // ERANGE) after zero-filling dest and calling the invalid-parameter handler.
    static int memcpy_sf(void* dest, size_t destSize, const void* src, size_t count);

    // Formats into buffer, cutting what does not fit (buffer always ends with
    // a terminator). Answers the number of characters written, or -1 when the
    // output was cut or formatting failed.
    static int sprintf_sf(char* buffer, size_t bufferSize, const char* format, ...)
        __attribute__((format(printf, 3, 4)));

    static int strcat_sf(char* dest, size_t destSize, const char* src);
    static int strcpy_sf(char* dest, size_t destSize, const char* src);
    // Copies at most maxCount characters of src; a source that does not fit
    // into dest is cut to fit (answering 80, the runtime's STRUNCATE) instead
    // of refused.
    static int strncpy_sf(char* dest, size_t destSize, const char* src, size_t maxCount);

    // 0 for a null text; otherwise the length capped at maxLength.
    static size_t strlen_sf(const char* text, size_t maxLength);
    static size_t wcslen_sf(const char16_t* text, size_t maxLength);

    static int wcscpy_sf(char16_t* dest, size_t destSize, const char16_t* src);
    static char* strtok_sf(char* text, const char* delimiters, char** context);
    static int getenv_sf(size_t* requiredSize, char* buffer, size_t bufferSize, const char* name);
};

}  // namespace Zel
