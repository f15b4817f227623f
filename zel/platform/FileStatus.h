// File status services of the file utilities: whether a path names anything,
// the owner's write permission that stands for a read-only attribute, and
// file times as broken-down UTC.
//
//   Zel::platform::PathExists("/tmp");                  // true
//   Zel::platform::ClearReadOnlyAttribute("data.bin");  // owner may write again
//
// Paths are the system's bytes (UTF-8 as the library passes them). Nothing
// here throws.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "zel/core/Export.h"

namespace Zel::platform {

// Whether stat() succeeds for `path`: a symbolic link counts by its target.
ZEL_API bool PathExists(const std::string& path);

// Gives the owner write permission on the entry itself when it lacks it. A
// symbolic link is left alone: changing its target's mode is not what the
// caller asked for. Answers whether the entry is writable by its owner
// afterwards; a missing entry answers false.
ZEL_API bool ClearReadOnlyAttribute(const std::string& path);

// Seconds since 1970-01-01 00:00:00 UTC as broken-down UTC time; false when
// the year does not fit the calendar fields.
ZEL_API bool UtcCalendarTime(int64_t secondsSinceEpoch, std::tm& fields);

}  // namespace Zel::platform
