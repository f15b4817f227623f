// SafeString: the bounded wrappers. The bounds-checked functions themselves
// live in zel/platform/BoundsChecked.cpp.
#include "zel/core/SafeString.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "zel/platform/BoundsChecked.h"
#include "zel/platform/InvalidParameterHandler.h"

namespace Zel {

int SafeString::memcpy_sf(void* dest, size_t destSize, const void* src, size_t count)
{
    // Tested before the pointers, so a zero count succeeds even with null arguments and leaves
    // dest untouched.
    if (count == 0) {
        return 0;
    }
    // The two ranges must not overlap, as memcpy requires.
    if (dest && src && destSize >= count) {
        std::memcpy(dest, src, count);
        return 0;
    }
    if (!dest) {
        errno = EINVAL;
        platform::InvokeInvalidParameterHandler("memcpy_sf");
        return EINVAL;
    }
    // A refused copy leaves no stale bytes behind in the destination.
    std::memset(dest, 0, destSize);
    // A null src takes precedence over a size that is too small. With destSize 4, count 6 and a
    // valid src, four bytes are zeroed and ERANGE is returned. The local keeps the result
    // independent of what the handler does to errno.
    const int error = src ? ERANGE : EINVAL;
    errno = error;
    platform::InvokeInvalidParameterHandler("memcpy_sf");
    return error;
}

int SafeString::sprintf_sf(char* buffer, size_t bufferSize, const char* format, ...)
{
    // Without at least one byte there is no room even for the terminator, so nothing is written.
    if (!buffer || bufferSize == 0) {
        errno = EINVAL;
        platform::InvokeInvalidParameterHandler("sprintf_sf");
        return -1;
    }
    if (!format) {
        buffer[0] = '\0';
        errno = EINVAL;
        platform::InvokeInvalidParameterHandler("sprintf_sf");
        return -1;
    }
    va_list args;
    va_start(args, format);
    // The result is the length the full text needs, not what was stored: "12345" into 4 bytes
    // stores "123" and gives 5, which the last line turns into -1.
    const int written = std::vsnprintf(buffer, bufferSize, format, args);
    va_end(args);
    if (written < 0) {
        buffer[0] = '\0';
        return -1;
    }
    // vsnprintf has already cut the output and terminated it.
    return static_cast<size_t>(written) < bufferSize ? written : -1;
}

int SafeString::strcat_sf(char* dest, size_t destSize, const char* src)
{
    return platform::strcat_s(dest, destSize, src);
}

int SafeString::strcpy_sf(char* dest, size_t destSize, const char* src)
{
    return platform::strcpy_s(dest, destSize, src);
}

int SafeString::strncpy_sf(char* dest, size_t destSize, const char* src, size_t maxCount)
{
    // The length is capped at maxCount before it is compared, so only the part to be copied has to
    // fit. For 15 characters and destSize 8, maxCount 5 copies five, while maxCount 10 selects
    // kTruncate and keeps seven.
    const size_t length = src ? strnlen(src, maxCount) : 0;
    return platform::strncpy_s(dest, destSize, src, length < destSize ? maxCount : platform::kTruncate);
}

size_t SafeString::strlen_sf(const char* text, size_t maxLength)
{
    return text ? strnlen(text, maxLength) : 0;
}

size_t SafeString::wcslen_sf(const char16_t* text, size_t maxLength)
{
    if (!text) {
        return 0;
    }
    size_t length = 0;
    // The bound is tested first, so text[maxLength] is never read. Units are counted, so a
    // surrogate pair adds two.
    while (length < maxLength && text[length] != 0) {
        ++length;
    }
    return length;
}

int SafeString::wcscpy_sf(char16_t* dest, size_t destSize, const char16_t* src)
{
    return platform::wcscpy_s(dest, destSize, src);
}

char* SafeString::strtok_sf(char* text, const char* delimiters, char** context)
{
    return platform::strtok_s(text, delimiters, context);
}

int SafeString::getenv_sf(size_t* requiredSize, char* buffer, size_t bufferSize, const char* name)
{
    return platform::getenv_s(requiredSize, buffer, bufferSize, name);
}

}  // namespace Zel
