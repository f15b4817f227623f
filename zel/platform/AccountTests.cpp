/*
 * Asks the system for the effective user id at each call, so a change of identity shows at once.
 */
#include "zel/platform/AccountTests.h"

#include <sys/stat.h>
#include <unistd.h>

namespace Zel::platform {

bool RunsAsSuperuser()
{
    return ::geteuid() == 0;
}

uint32_t EffectiveUserId()
{
    return static_cast<uint32_t>(::geteuid());
}

bool IsTrustedOwner(uint32_t owner)
{
    const uid_t self = ::geteuid();
    // With effective id 1000, owners 0 and 1000 pass and 1001 fails.
    return owner == 0 || (self != 0 && owner == self);
}

bool IsTrustedEntry(const std::string& path)
{
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0) {
        return false;
    }
    return IsTrustedOwner(info.st_uid) && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace Zel::platform
