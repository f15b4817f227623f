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
#include <string_view>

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

// Opens a shared object from its bytes, as LoadModuleFile binds it: the
// bytes go to a sealed memory file that is opened through /proc/self/fd, so
// what is loaded is exactly what the caller checked, whatever happens to the
// file they came from. `name` only labels the memory file. Null on failure.
ZEL_API void* LoadModuleImage(std::string_view image, const std::string& name);

// The address of the exported symbol, or null.
ZEL_API void* ModuleSymbol(void* module, const char* name);

// Releases a module opened by LoadModuleFile or LoadModuleImage.
ZEL_API void ReleaseModule(void* module);

}  // namespace Zel::platform
