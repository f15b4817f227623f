/*
 * Answers questions about paths with stat calls and splits seconds into UTC fields, each function
 * standing alone and reporting failure as false.
 */
#include "zel/platform/FileStatus.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace Zel::platform {

bool PathExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

bool ClearReadOnlyAttribute(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || S_ISLNK(info.st_mode)) {
        return false;
    }
    // Returning early spares an entry that is already writable a chmod, which would fail for a
    // caller who does not own it.
    if ((info.st_mode & S_IWUSR) != 0) {
        return true;
    }
    // AT_SYMLINK_NOFOLLOW refuses a link that replaced the entry since lstat.
    const mode_t mode = (info.st_mode & 07777) | S_IWUSR;
    return ::fchmodat(AT_FDCWD, path.c_str(), mode, AT_SYMLINK_NOFOLLOW) == 0;
}

bool UtcCalendarTime(int64_t secondsSinceEpoch, std::tm& fields) {
    const std::time_t seconds = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm result{};
    if (::gmtime_r(&seconds, &result) == nullptr) {
        return false;
    }
    // Assigned only after the conversion succeeded, so a failure leaves the caller's fields
    // untouched.
    fields = result;
    return true;
}

}  // namespace Zel::platform
