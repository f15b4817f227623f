// The folders a Windows program asks the shell for by known-folder id, in
// their Linux places: per-user data and settings follow the XDG base
// directories, machine-wide data lives under /var/lib and shared program
// files under /usr/lib.
//
//   std::string folder;
//   Zel::platform::KnownFolderPath(Zel::platform::KnownFolder::kRoamingAppData, folder);
//   // "$XDG_CONFIG_HOME", or "$HOME/.config"
//
// An XDG variable counts only when it holds an absolute path, as the base
// directory rules say; without one the home folder comes from $HOME (when
// absolute) or the account database. The answers carry no trailing '/'.
// Nothing here throws.
//
// Not for callers: installed only because a public header includes it.
#pragma once

#include <cstdint>
#include <string>

#include "zel/core/Export.h"

namespace Zel::platform {

enum class KnownFolder : uint32_t {
    kLocalAppData,         // $XDG_DATA_HOME, else ~/.local/share
    kRoamingAppData,       // $XDG_CONFIG_HOME, else ~/.config
    kProgramData,          // /var/lib
    kProgramFilesCommon,   // /usr/lib
};

// False, with `path` untouched, when the folder cannot be told (no home
// folder, an unknown kind). The folder need not exist.
ZEL_API bool KnownFolderPath(KnownFolder folder, std::string& path);

// Test seam: a resolver that answers in place of the rules above (true with
// the path, or false for "cannot be told"). Null restores the rules. Meant
// for tests only, in a process of their own.
using KnownFolderResolver = bool (*)(KnownFolder folder, std::string& path);
ZEL_API void SetKnownFolderResolver(KnownFolderResolver resolver);

}  // namespace Zel::platform
