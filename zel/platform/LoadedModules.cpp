#include "zel/platform/LoadedModules.h"

#include "zel/platform/ModulePath.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <memory>

namespace Zel::platform {
namespace {

// The load address of the executable: the loader lists it first.
const void* ExecutableBase()
{
    const void* base = nullptr;
    ::dl_iterate_phdr(
        [](struct dl_phdr_info* object, size_t, void* data) {
            // A segment's address less its offset in the file is where the
            // file's first byte is mapped: the base dladdr reports.
            if (object->dlpi_phnum > 0) {
                const ElfW(Phdr)& first = object->dlpi_phdr[0];
                *static_cast<const void**>(data) =
                    reinterpret_cast<const void*>(object->dlpi_addr + first.p_vaddr - first.p_offset);
            }
            return 1;
        },
        &base);
    return base;
}

}  // namespace

bool ModuleFileOfAddress(const void* address, std::string& path)
{
    Dl_info info{};
    if (address == nullptr || ::dladdr(address, &info) == 0) {
        return false;
    }
    // The executable is reported by the name it was started with, which may
    // be relative to a folder the process has since left: ask the kernel.
    if (info.dli_fbase == ExecutableBase()) {
        return ExecutablePath(path);
    }
    return AbsoluteModuleName(info.dli_fname, path);
}

bool ModuleFileOfHandle(void* handle, std::string& path)
{
    struct link_map* map = nullptr;
    if (handle == nullptr || ::dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr) {
        return false;
    }
    return AbsoluteModuleName(map->l_name, path);
}

void* LoadModuleFile(const std::string& path)
{
    if (path.empty()) {
        return nullptr;
    }
    return ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

}  // namespace Zel::platform
