// The status of one file-system entry as the analytics client's find data
// and attribute queries want it, and the few changes it makes to entries:
// permission bits, access and write times, the size of a volume.
//
//   Zel::platform::EntryStatus status;
//   if (Zel::platform::QueryEntryStatus("/tmp/a", status) && status.isLink) ...
//
// The named entry itself is described: a link is reported as a link, with
// whether it leads to a folder, and never taken for its target. Times are
// 100-nanosecond counts since 1601-01-01 UTC, the unit of the client's find
// data. Nothing here throws.
//
// Not for callers: installed only because a public header includes it.
#pragma once

#include <cstdint>
#include <string>

#include "zel/core/Export.h"

namespace Zel::platform {

struct EntryStatus {
    bool isFolder = false;
    bool isLink = false;
    bool linkToFolder = false;   // a link whose target is a folder
    bool ownerWritable = false;  // the owner's write bit of the entry (a link's target)
    uint64_t size = 0;           // of a regular file; 0 otherwise
    uint64_t creation = 0;       // birth time where the file system keeps one, else last write
    uint64_t lastAccess = 0;
    uint64_t lastWrite = 0;
};

// Seconds since 1970 to the 100-nanosecond count since 1601 and back; the
// count of seconds is floored.
inline constexpr int64_t kEpochDifferenceSeconds = 11644473600;
ZEL_API uint64_t FileTimeFromUnix(int64_t seconds, int64_t nanoseconds = 0);
ZEL_API int64_t UnixSecondsFromFileTime(uint64_t fileTime);

// False when nothing is there.
ZEL_API bool QueryEntryStatus(const std::string& path, EntryStatus& status);

// The same for the entry `name` of an open folder, reached without leaving
// it (the name must not hold '/').
ZEL_API bool QueryEntryStatusAt(int folder, const std::string& name, EntryStatus& status);

// Adds the bits of `add` to the entry's permission bits and takes away those
// of `remove` (a link's target is changed: links have no bits of their own).
// 0, or the errno of the failure.
ZEL_API int ChangePermissionBits(const std::string& path, uint32_t add, uint32_t remove);

// The entry's permission bits (the low twelve of its mode); false when it
// cannot be read.
ZEL_API bool PermissionBits(const std::string& path, uint32_t& bits, uint32_t& owner);

// Sets the last access and last write times of the entry, each in seconds
// since 1970; a null pointer leaves that time as it is. 0, or the errno.
ZEL_API int SetEntryTimes(const std::string& path, const int64_t* lastAccess, const int64_t* lastWrite);

// Whether the folder is the root of a mounted volume, and that volume's size
// in bytes.
ZEL_API bool IsVolumeRoot(const std::string& path);
ZEL_API bool VolumeSize(const std::string& path, uint64_t& bytes);

}  // namespace Zel::platform
