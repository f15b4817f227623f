/*
 * Reads and changes the metadata of single entries through direct system calls, holding no state
 * between them. Both status queries funnel into one helper that works relative to a folder
 * descriptor, and it converts times through the same function callers can use. Queries answer with
 * a bool and fill their outputs only on success, while the changing functions return 0 or an
 * errno.
 */
#include "zel/platform/EntryStatus.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

namespace Zel::platform {
namespace {

uint64_t FromStatx(const struct statx_timestamp& time)
{
    return FileTimeFromUnix(time.tv_sec, time.tv_nsec);
}

bool Query(int folder, const char* name, EntryStatus& status)
{
    struct statx own {};
    if (::statx(folder, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_BASIC_STATS | STATX_BTIME, &own) != 0) {
        return false;
    }
    EntryStatus result;
    if (S_ISLNK(own.stx_mode)) {
        result.isLink = true;
        // The link's own times, and its target's kind and write bit.
        struct statx target {};
        // A dangling link fails here, which is no error: the query still succeeds, with
        // linkToFolder and ownerWritable left false.
        if (::statx(folder, name, AT_NO_AUTOMOUNT, STATX_BASIC_STATS, &target) == 0) {
            result.linkToFolder = S_ISDIR(target.stx_mode);
            result.ownerWritable = (target.stx_mode & S_IWUSR) != 0;
        }
    } else {
        result.isFolder = S_ISDIR(own.stx_mode);
        result.ownerWritable = (own.stx_mode & S_IWUSR) != 0;
        if (S_ISREG(own.stx_mode)) {
            result.size = own.stx_size;
        }
    }
    result.lastAccess = FromStatx(own.stx_atime);
    result.lastWrite = FromStatx(own.stx_mtime);
    // The returned mask says whether the file system supplied a birth time; without that bit
    // stx_btime holds nothing usable.
    result.creation = (own.stx_mask & STATX_BTIME) != 0 ? FromStatx(own.stx_btime) : result.lastWrite;
    status = result;
    return true;
}

}  // namespace

uint64_t FileTimeFromUnix(int64_t seconds, int64_t nanoseconds)
{
    // One second and 250 nanoseconds after 1970 give 11644473601 * 10000000 + 2 =
    // 116444736010000002; the remainder below 100 nanoseconds is dropped.
    return static_cast<uint64_t>((seconds + kEpochDifferenceSeconds) * 10000000 + nanoseconds / 100);
}

int64_t UnixSecondsFromFileTime(uint64_t fileTime)
{
    // Dividing before the subtraction is what floors times before 1970: 116444735999999999 gives
    // 11644473599, then -1, where dividing last would truncate to 0.
    return static_cast<int64_t>(fileTime / 10000000) - kEpochDifferenceSeconds;
}

bool QueryEntryStatus(const std::string& path, EntryStatus& status)
{
    return !path.empty() && Query(AT_FDCWD, path.c_str(), status);
}

bool QueryEntryStatusAt(int folder, const std::string& name, EntryStatus& status)
{
    return !name.empty() && name.find('/') == std::string::npos && Query(folder, name.c_str(), status);
}

int ChangePermissionBits(const std::string& path, uint32_t add, uint32_t remove)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return errno;
    }
    // Removal is applied last, so a bit in both masks ends up cleared: 0644 with add 0200 and
    // remove 0222 becomes 0444.
    const mode_t bits = static_cast<mode_t>(((info.st_mode & 07777) | (add & 07777)) & ~(remove & 07777));
    // With nothing to change chmod is skipped, so a caller who does not own the entry still
    // succeeds.
    if (bits == (info.st_mode & 07777)) {
        return 0;
    }
    return ::chmod(path.c_str(), bits) == 0 ? 0 : errno;
}

bool PermissionBits(const std::string& path, uint32_t& bits, uint32_t& owner)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return false;
    }
    bits = info.st_mode & 07777;
    owner = info.st_uid;
    return true;
}

int SetEntryTimes(const std::string& path, const int64_t* lastAccess, const int64_t* lastWrite)
{
    struct timespec times[2];
    const int64_t* given[2] = {lastAccess, lastWrite};
    for (int i = 0; i < 2; ++i) {
        times[i].tv_sec = given[i] != nullptr ? static_cast<time_t>(*given[i]) : 0;
        // UTIME_OMIT makes utimensat ignore tv_sec and keep that time, so the 0 stored above is
        // never applied.
        times[i].tv_nsec = given[i] != nullptr ? 0 : UTIME_OMIT;
    }
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0 ? 0 : errno;
}

bool IsVolumeRoot(const std::string& path)
{
    struct statx own {};
    if (::statx(AT_FDCWD, path.c_str(), AT_NO_AUTOMOUNT, STATX_BASIC_STATS, &own) != 0 || !S_ISDIR(own.stx_mode)) {
        return false;
    }
#ifdef STATX_ATTR_MOUNT_ROOT
    // The mask tells whether this attribute is reported at all; only then does a clear bit mean
    // "not a mount root". Otherwise the comparison with the parent decides.
    if ((own.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0) {
        return (own.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    }
#endif
    struct statx parent {};
    const std::string above = path + "/..";
    if (::statx(AT_FDCWD, above.c_str(), AT_NO_AUTOMOUNT, STATX_BASIC_STATS, &parent) != 0) {
        return false;
    }
    // A mounted volume has another device number than the folder above it. "/" is its own parent,
    // so there the devices match and the equal inode identifies it.
    return own.stx_dev_major != parent.stx_dev_major || own.stx_dev_minor != parent.stx_dev_minor ||
           own.stx_ino == parent.stx_ino;
}

bool VolumeSize(const std::string& path, uint64_t& bytes)
{
    struct statvfs volume {};
    if (::statvfs(path.c_str(), &volume) != 0) {
        return false;
    }
    // f_blocks counts units of f_frsize, not f_bsize; the cast widens before multiplying.
    bytes = static_cast<uint64_t>(volume.f_blocks) * volume.f_frsize;
    return true;
}

}  // namespace Zel::platform
