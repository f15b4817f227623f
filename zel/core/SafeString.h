// SafeString: bounded wrappers over the C runtime's string, memory,
// formatting and environment functions.
#pragma once

#include <cstddef>

#include "zel/core/Export.h"

namespace Zel {

class ZEL_API SafeString {
public:
    // Copies count bytes; 0 on success, otherwise an error number (EINVAL,
    // ERANGE) after zero-filling dest and calling the invalid-parameter handler.
    static int memcpy_sf(void* dest, size_t destSize, const void* src, size_t count);
};

}  // namespace Zel
