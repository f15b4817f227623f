// Tests of the account a process runs as, in place of Windows token
// membership: the superuser (effective user id 0) stands for both the
// LocalSystem account and the built-in administrators.
//
//   if (Zel::platform::RunsAsSuperuser()) ...          // machine-wide data
//   Zel::platform::IsTrustedEntry("/etc/app/slp.json");  // owned safely?
//
// Nothing here throws.
#pragma once

#include <cstdint>
#include <string>

#include "zel/core/Export.h"

namespace Zel::platform {

// Whether the effective user id is 0.
ZEL_API bool RunsAsSuperuser();

// The effective user id.
ZEL_API uint32_t EffectiveUserId();

// Whether an entry owned by `owner` may be trusted by this process: the
// superuser's, or the effective user's when that is not the superuser.
// Internal to the library.
bool IsTrustedOwner(uint32_t owner);

// Whether the entry at `path` (a link counts by its target) may be trusted
// to hold what its owner put there: owned by the superuser or by the
// effective user, and writable by neither group nor others. For a superuser
// process only entries of the superuser count.
ZEL_API bool IsTrustedEntry(const std::string& path);

}  // namespace Zel::platform
