#include "zel/platform/LoadedModules.h"

#include "zel/platform/DescriptorIO.h"
#include "zel/platform/ModulePath.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>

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

namespace {

std::string DescriptorPath(int descriptor)
{
    char path[32];
    std::snprintf(path, sizeof path, "/proc/self/fd/%d", descriptor);
    return path;
}

}  // namespace

bool LoadModuleImage(std::string_view image, const std::string& name, ModuleImage& module)
{
    module = ModuleImage();
    const int memory = ::memfd_create(name.c_str(), MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (memory < 0) {
        return false;
    }
    void* handle = nullptr;
    if (WriteAll(memory, image.data(), image.size()) == 0 &&
        ::fcntl(memory, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) == 0) {
        handle = ::dlopen(DescriptorPath(memory).c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    if (handle == nullptr) {
        ::close(memory);
        return false;
    }
    module.handle = handle;
    module.descriptor = memory;
    return true;
}

void ReleaseModuleImage(ModuleImage& module)
{
    if (module.handle == nullptr) {
        return;
    }
    ::dlclose(module.handle);
    const std::string path = DescriptorPath(module.descriptor);
    if (void* still = ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD)) {
        // The loader keeps the object (another reference, or one it never
        // unloads): its name must not come to stand for another one.
        ::dlclose(still);
    } else {
        ::close(module.descriptor);
    }
    module = ModuleImage();
}

void* ModuleSymbol(void* module, const char* name)
{
    return module != nullptr && name != nullptr ? ::dlsym(module, name) : nullptr;
}

}  // namespace Zel::platform
