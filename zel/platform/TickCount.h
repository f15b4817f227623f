// Milliseconds since an unspecified start (the system's boot), from the
// monotonic clock: for measuring how long something took, never for dates.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"

namespace Zel::platform {

ZEL_API uint64_t TickCountMilliseconds();

}  // namespace Zel::platform
