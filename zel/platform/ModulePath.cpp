/*
 * Finds the files of the executable, of this library and of other loaded objects by asking the
 * kernel or the dynamic loader. ExecutablePath uses the installed reader or /proc/self/exe,
 * OwnModulePath looks up the address of its own code, and LoadedModulePath walks the loader's list
 * with VisitModule, which compares base names through IsModuleFileName. Names from the loader then
 * go through MakeAbsolute.
 */
#include "zel/platform/ModulePath.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

namespace Zel::platform {
namespace {

constinit std::atomic<ExecutablePathReader> g_executableReader{nullptr};

bool ReadProcSelfExe(std::string& path) {
    // readlink does not say whether it cut the name; a result that fills
    // the buffer is retried with a larger one.
    std::string buffer(PATH_MAX, '\0');
    // With a PATH_MAX of 4096 the tries use 4096, 8192, 16384 and 32768 bytes; a name that fills
    // the last one is a failure.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t got = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (got <= 0) {
            return false;
        }
        if (static_cast<size_t>(got) < buffer.size()) {
            buffer.resize(static_cast<size_t>(got));
            path = std::move(buffer);
            return true;
        }
        buffer.assign(buffer.size() * 2, '\0');
    }
    return false;
}

std::string_view BaseName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The loader holds its lock during the walk, so a name it hands out is valid
// only until the walk ends; the search copies it.
struct ModuleSearch {
    std::string_view fileName;
    std::string found;
    bool matched = false;
};

int VisitModule(struct dl_phdr_info* info, size_t, void* data) {
    auto* search = static_cast<ModuleSearch*>(data);
    // The executable and the vDSO come without a path.
    if (info->dlpi_name == nullptr || info->dlpi_name[0] == '\0') {
        return 0;
    }
    if (!IsModuleFileName(BaseName(info->dlpi_name), search->fileName)) {
        return 0;
    }
    search->found = info->dlpi_name;
    search->matched = true;
    return 1;
}

}  // namespace

bool MakeAbsolute(const char* name, std::string& path)
{
    if (name == nullptr || *name == '\0') {
        return false;
    }
    if (*name == '/') {
        path = name;
        return true;
    }
    // Given a null buffer, realpath allocates the result with malloc, hence std::free. It resolves
    // against the current folder, so a relative name is found only while that folder still fits
    // it.
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(name, nullptr), &std::free);
    if (!resolved) {
        return false;
    }
    path = resolved.get();
    return true;
}

bool IsModuleFileName(std::string_view candidate, std::string_view fileName) {
    if (fileName.empty() || candidate.substr(0, fileName.size()) != fileName) {
        return false;
    }
    const std::string_view suffix = candidate.substr(fileName.size());
    if (suffix.empty()) {
        return true;
    }
    if (suffix.size() < 2 || suffix[0] != '.') {
        return false;
    }
    // True while the last character read is a digit, so a point is accepted only after one: ".1.2"
    // passes, ".1..2" fails inside the loop and ".1." fails at the final return.
    bool digitBeforePoint = false;
    for (const char c : suffix.substr(1)) {
        if (c >= '0' && c <= '9') {
            digitBeforePoint = true;
        } else if (c == '.' && digitBeforePoint) {
            digitBeforePoint = false;
        } else {
            return false;
        }
    }
    return digitBeforePoint;
}

bool ExecutablePath(std::string& path) {
    const ExecutablePathReader reader = g_executableReader.load(std::memory_order_acquire);
    std::string found;
    if (!(reader != nullptr ? reader(found) : ReadProcSelfExe(found)) || found.empty()) {
        return false;
    }
    path = std::move(found);
    return true;
}

bool OwnModulePath(std::string& path) {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<const void*>(&OwnModulePath), &info) == 0) {
        return false;
    }
    return MakeAbsolute(info.dli_fname, path);
}

bool LoadedModulePath(std::string_view fileName, std::string& path) {
    ModuleSearch search;
    search.fileName = fileName;
    ::dl_iterate_phdr(&VisitModule, &search);
    // MakeAbsolute works on the copied name after the walk, which keeps realpath's file access
    // outside the loader's lock.
    return search.matched && MakeAbsolute(search.found.c_str(), path);
}

void SetExecutablePathReader(ExecutablePathReader reader) {
    g_executableReader.store(reader, std::memory_order_release);
}

}  // namespace Zel::platform
