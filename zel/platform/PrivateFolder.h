// Folders that only their owner may enter, under random names: the services
// behind IOUtil::ZelTempFolderPath and the staging names of file copies.
//
//   std::string name;
//   Zel::platform::RandomName(name);                      // 32 hex digits
//   Zel::platform::CreatePrivateFolder("/tmp/" + name);  // 0, or an errno
//
// Nothing here throws.
#pragma once

#include <string>

#include "zel/core/Export.h"

namespace Zel::platform {

// Creates the folder `path` with mode 0700 (less the umask). Never reuses an
// existing entry: a name that exists answers EEXIST. Answers 0 on success,
// otherwise the errno of the failure.
ZEL_API int CreatePrivateFolder(const std::string& path);

// Writes 128 random bits from the kernel's generator as 32 lower-case
// hexadecimal digits into `name`. Answers 0, or the errno of the failure with
// `name` untouched.
ZEL_API int RandomName(std::string& name);

// Test seam: a source that replaces the kernel's generator in RandomName,
// answering 0 or an errno. Null restores the kernel's. Meant for tests only.
using RandomNameSource = int (*)(std::string& name);
ZEL_API void SetRandomNameSource(RandomNameSource source);

}  // namespace Zel::platform
