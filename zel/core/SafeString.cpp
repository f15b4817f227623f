// SafeString: the bounded wrappers. The bounds-checked functions themselves
// live in zel/platform/BoundsChecked.cpp.
#include "zel/core/SafeString.h"

#include <cerrno>
#include <cstring>

#include "zel/platform/InvalidParameterHandler.h"

namespace Zel {

int SafeString::memcpy_sf(void* dest, size_t destSize, const void* src, size_t count)
{
    if (count == 0) {
        return 0;
    }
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
    const int error = src ? ERANGE : EINVAL;
    errno = error;
    platform::InvokeInvalidParameterHandler("memcpy_sf");
    return error;
}

size_t SafeString::strlen_sf(const char* text, size_t maxLength)
{
    return text ? strnlen(text, maxLength) : 0;
}

}  // namespace Zel
