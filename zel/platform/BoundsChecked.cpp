// Bounds-checked string functions.
#include "zel/platform/BoundsChecked.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "zel/platform/InvalidParameterHandler.h"

namespace Zel::platform {

namespace {

// The string copiers empty a usable destination before calling this, so a handler that does not
// return still leaves no partial text. errno is set first so that the handler can read it.
int Refuse(const char* function, int error) noexcept
{
    errno = error;
    InvokeInvalidParameterHandler(function);
    return error;
}

// strcpy_s for either unit width.
template <typename Unit>
int CopyString(const char* function, Unit* dest, size_t destSize, const Unit* src) noexcept
{
    if (!dest || destSize == 0) {
        return Refuse(function, EINVAL);
    }
    if (!src) {
        dest[0] = 0;
        return Refuse(function, EINVAL);
    }
    // The terminator must fit as well: with destSize 4, "abc" is copied whole, while "abcd" ends
    // the loop without a zero and is answered with ERANGE.
    for (size_t i = 0; i < destSize; ++i) {
        dest[i] = src[i];
        if (src[i] == 0) {
            return 0;
        }
    }
    dest[0] = 0;
    return Refuse(function, ERANGE);
}

// strchr also finds the terminating zero, so a zero character counts as a delimiter. The loop that
// skips delimiters must therefore test for the end of the text first, or it would run past it.
bool IsDelimiter(char c, const char* delimiters) noexcept
{
    return std::strchr(delimiters, c) != nullptr;
}

}  // namespace

int strcpy_s(char* dest, size_t destSize, const char* src) noexcept
{
    return CopyString("strcpy_s", dest, destSize, src);
}

int wcscpy_s(char16_t* dest, size_t destSize, const char16_t* src) noexcept
{
    return CopyString("wcscpy_s", dest, destSize, src);
}

int strncpy_s(char* dest, size_t destSize, const char* src, size_t count) noexcept
{
    if (count == 0 && !dest && destSize == 0) {
        return 0;
    }
    if (!dest || destSize == 0) {
        return Refuse("strncpy_s", EINVAL);
    }
    if (count == 0) {
        dest[0] = '\0';
        return 0;
    }
    if (!src) {
        dest[0] = '\0';
        return Refuse("strncpy_s", EINVAL);
    }
    // No more than destSize units of src are examined, since a longer source cannot fit anyway.
    // For destSize 4 and "abcdef", count 3 stores "abc" and gives 0, count 5 gives ERANGE, and
    // kTruncate stores "abc" and gives kStringTruncated.
    const size_t length = strnlen(src, count == kTruncate ? destSize : count);
    if (length < destSize) {
        std::memcpy(dest, src, length);
        dest[length] = '\0';
        return 0;
    }
    if (count == kTruncate) {
        std::memcpy(dest, src, destSize - 1);
        dest[destSize - 1] = '\0';
        return kStringTruncated;
    }
    dest[0] = '\0';
    return Refuse("strncpy_s", ERANGE);
}

int strcat_s(char* dest, size_t destSize, const char* src) noexcept
{
    if (!dest || destSize == 0) {
        return Refuse("strcat_s", EINVAL);
    }
    if (!src) {
        dest[0] = '\0';
        return Refuse("strcat_s", EINVAL);
    }
    const size_t used = strnlen(dest, destSize);
    if (used == destSize) {
        // dest is not terminated within its size.
        dest[0] = '\0';
        return Refuse("strcat_s", EINVAL);
    }
    // With destSize 8 and 5 units used, 3 remain: "ab" fits with its terminator, "abc" fills them
    // all and is refused. A refusal also discards the text dest held before.
    const size_t length = strnlen(src, destSize - used);
    if (length == destSize - used) {
        dest[0] = '\0';
        return Refuse("strcat_s", ERANGE);
    }
    std::memcpy(dest + used, src, length);
    dest[used + length] = '\0';
    return 0;
}

// Cuts text in place and keeps the position in *context, so later calls pass a null text. For
// "a,,b" with ",", the first call gives "a" and leaves *context at the second comma, the next
// skips it and gives "b", and the third gives null.
char* strtok_s(char* text, const char* delimiters, char** context) noexcept
{
    if (!context || !delimiters || (!text && !*context)) {
        Refuse("strtok_s", EINVAL);
        return nullptr;
    }
    char* p = text ? text : *context;
    while (*p && IsDelimiter(*p, delimiters)) {
        ++p;
    }
    if (!*p) {
        *context = p;
        return nullptr;
    }
    char* const token = p;
    while (*p && !IsDelimiter(*p, delimiters)) {
        ++p;
    }
    if (*p) {
        *p++ = '\0';
    }
    *context = p;
    return token;
}

int getenv_s(size_t* requiredSize, char* buffer, size_t bufferSize, const char* name) noexcept
{
    if (!requiredSize || (buffer == nullptr) != (bufferSize == 0)) {
        return Refuse("getenv_s", EINVAL);
    }
    if (buffer) {
        buffer[0] = '\0';
    }
    *requiredSize = 0;
    if (!name) {
        return Refuse("getenv_s", EINVAL);
    }
    const char* const value = std::getenv(name);
    // An unset variable gives size 0, a set but empty one gives size 1 for its terminator.
    if (!value) {
        return 0;
    }
    const size_t needed = std::strlen(value) + 1;
    *requiredSize = needed;
    if (bufferSize == 0) {
        return 0;
    }
    if (bufferSize < needed) {
        // Too small a buffer is an answer, not a refused parameter: the
        // caller learns the size it needs.
        return ERANGE;
    }
    std::memcpy(buffer, value, needed);
    return 0;
}

}  // namespace Zel::platform
