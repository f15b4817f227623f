// Where the running program and its loaded shared objects live on disk: the
// services IOUtil::ModuleBase builds on.
//
//   std::string path;
//   Zel::platform::OwnModulePath(path);              // ".../libzel.so.0"
//   Zel::platform::LoadedModulePath("libvtk", path);  // false: no such file name
//
// Every query answers false, with `path` untouched, when the system cannot
// tell; nothing here throws. The paths are absolute, as the dynamic loader or
// the kernel report them, with '/' separators.
#pragma once

#include <string>
#include <string_view>

#include "zel/core/Export.h"

namespace Zel::platform {

// The file of the running executable (/proc/self/exe).
ZEL_API bool ExecutablePath(std::string& path);

// The file of this library itself, as the dynamic loader opened it.
ZEL_API bool OwnModulePath(std::string& path);

// The file of a shared object loaded in the process whose file name is
// `fileName` ("libfoo.so"), or that name followed by a version suffix
// ("libfoo.so.1", "libfoo.so.1.2.3"). The first such object in load order
// wins.
ZEL_API bool LoadedModulePath(std::string_view fileName, std::string& path);

// Whether `candidate` (a file name without folder) is `fileName` itself or
// `fileName` followed by '.' and a version made of digits and points.
ZEL_API bool IsModuleFileName(std::string_view candidate, std::string_view fileName);

// A name as the loader reports it, made absolute: a library found through a
// relative search path is reported by a relative name. Inside the library
// only.
bool MakeAbsolute(const char* name, std::string& path);

// Test seam for the failure path of ExecutablePath: the reader fills the
// executable's path and answers whether it could. Null restores the reader
// of /proc/self/exe. Meant for tests only.
using ExecutablePathReader = bool (*)(std::string& path);
ZEL_API void SetExecutablePathReader(ExecutablePathReader reader);

}  // namespace Zel::platform
