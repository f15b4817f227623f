// Shared objects by code address or by handle, and loading one by path: the
// module services of the analytics client (ModulePath, LoadModule).
//
//   std::string file;
//   Zel::platform::ModuleFileOfAddress(reinterpret_cast<const void*>(&f), file);
//   void* module = Zel::platform::LoadModuleFile("/opt/lib/libfoo.so");
//
// Paths come back absolute, as the dynamic loader knows them. Nothing here
// throws.
#pragma once

#include <string>

#include "zel/core/Export.h"

namespace Zel::platform {

// The file of the loaded object that holds the address; false when no
// object does. The executable's own addresses answer its path.
ZEL_API bool ModuleFileOfAddress(const void* address, std::string& path);

// The file of an object opened with LoadModuleFile (or dlopen); false for a
// handle the loader does not know, or for the executable's own.
ZEL_API bool ModuleFileOfHandle(void* handle, std::string& path);

// Opens the shared object at the path with every symbol bound now and kept
// local to it; null on failure.
ZEL_API void* LoadModuleFile(const std::string& path);

}  // namespace Zel::platform
