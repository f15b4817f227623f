// Shared objects by code address or by handle, and loading one by path: the
// module services of the analytics client (ModulePath, LoadModule).
//
//   std::string file;
//   Zel::platform::ModuleFileOfAddress(reinterpret_cast<const void*>(&f), file);
//   void* module = Zel::platform::LoadModuleFile("/opt/lib/libfoo.so");
//
// Paths come back absolute, as the dynamic loader knows them. Nothing here
// throws.
//
// Not for callers: installed only because a public header includes it.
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

// A shared object opened from its bytes: the bytes go to a sealed memory
// file that is opened through /proc/self/fd, so what is loaded is exactly
// what the caller checked, whatever happens to the file they came from. The
// memory file stays open while the object is loaded: the loader knows an
// object by the name it was opened under, which must name that object alone.
struct ModuleImage {
    void* handle = nullptr;
    int descriptor = -1;
};

// Opens the bytes as LoadModuleFile binds a file; `name` only labels the
// memory file. False, with `module` empty, on failure.
ZEL_API bool LoadModuleImage(std::string_view image, const std::string& name, ModuleImage& module);

// Releases the object and, once the loader has let it go, its memory file.
ZEL_API void ReleaseModuleImage(ModuleImage& module);

// The address of the exported symbol, or null.
ZEL_API void* ModuleSymbol(void* module, const char* name);

}  // namespace Zel::platform
