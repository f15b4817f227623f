#include "zel/platform/LoadedModules.h"

#include "zel/platform/ModulePath.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include <cstdlib>
#include <memory>

namespace Zel::platform {
namespace {

bool Resolve(const char* name, std::string& path)
{
    if (name == nullptr || *name == '\0') {
        return false;
    }
    if (*name == '/') {
        path = name;
        return true;
    }
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(name, nullptr), &std::free);
    if (!resolved) {
        return false;
    }
    path = resolved.get();
    return true;
}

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
    return Resolve(info.dli_fname, path);
}

bool ModuleFileOfHandle(void* handle, std::string& path)
{
    struct link_map* map = nullptr;
    if (handle == nullptr || ::dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr) {
        return false;
    }
    return Resolve(map->l_name, path);
}

void* LoadModuleFile(const std::string& path)
{
    if (path.empty()) {
        return nullptr;
    }
    return ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* LoadModuleImage(std::string_view image, const std::string& name)
{
    const int memory = ::memfd_create(name.c_str(), MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (memory < 0) {
        return nullptr;
    }
    size_t done = 0;
    while (done < image.size()) {
        const ssize_t written = ::write(memory, image.data() + done, image.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            ::close(memory);
            return nullptr;
        }
        done += static_cast<size_t>(written);
    }
    void* module = nullptr;
    if (::fcntl(memory, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) == 0) {
        char path[32];
        std::snprintf(path, sizeof path, "/proc/self/fd/%d", memory);
        module = ::dlopen(path, RTLD_NOW | RTLD_LOCAL);
    }
    // The loader keeps its own mappings of the file.
    ::close(memory);
    return module;
}

void* ModuleSymbol(void* module, const char* name)
{
    return module != nullptr && name != nullptr ? ::dlsym(module, name) : nullptr;
}

void ReleaseModule(void* module)
{
    if (module != nullptr) {
        ::dlclose(module);
    }
}

}  // namespace Zel::platform
