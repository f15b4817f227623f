/*
 * Works out per-user and machine-wide folders from environment variables, the account database and
 * fixed paths. KnownFolderPath asks the installed resolver if there is one, else ResolveByRules,
 * which sends the per-user kinds to UserFolder and, when their variable is unusable, on to
 * HomeFolder. The resolver pointer is the only state kept between calls.
 */
#include "zel/platform/KnownFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <vector>

namespace Zel::platform {
namespace {

constinit std::atomic<KnownFolderResolver> g_resolver{nullptr};

bool IsAbsolute(const char* path)
{
    return path != nullptr && path[0] == '/';
}

std::string WithoutTrailingSlashes(std::string path)
{
    // Stops at one character, so "/" stays "/" while "/home/a//" becomes "/home/a".
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

bool HomeFolder(std::string& home)
{
    const char* variable = std::getenv("HOME");
    if (IsAbsolute(variable)) {
        home = WithoutTrailingSlashes(variable);
        return true;
    }
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf answers -1 when it has no figure. The strings of entry point into this buffer, so it
    // must outlive the use of pw_dir.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    // A user without an account entry gives 0 with found left null, so both are tested.
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        !IsAbsolute(found->pw_dir)) {
        return false;
    }
    home = WithoutTrailingSlashes(found->pw_dir);
    return true;
}

bool UserFolder(const char* variable, const char* belowHome, std::string& path)
{
    const char* value = std::getenv(variable);
    if (IsAbsolute(value)) {
        path = WithoutTrailingSlashes(value);
        return true;
    }
    std::string home;
    if (!HomeFolder(home)) {
        return false;
    }
    // A home of "/" is dropped first, as it would turn "/.config" into "//.config".
    path = (home == "/" ? std::string() : home) + belowHome;
    return true;
}

bool ResolveByRules(KnownFolder folder, std::string& path)
{
    switch (folder) {
    case KnownFolder::kLocalAppData:
        return UserFolder("XDG_DATA_HOME", "/.local/share", path);
    case KnownFolder::kRoamingAppData:
        return UserFolder("XDG_CONFIG_HOME", "/.config", path);
    case KnownFolder::kProgramData:
        path = "/var/lib";
        return true;
    case KnownFolder::kProgramFilesCommon:
        path = "/usr/lib";
        return true;
    }
    return false;
}

}  // namespace

bool KnownFolderPath(KnownFolder folder, std::string& path)
{
    const KnownFolderResolver resolver = g_resolver.load(std::memory_order_acquire);
    std::string found;
    if (!(resolver != nullptr ? resolver(folder, found) : ResolveByRules(folder, found)) || found.empty()) {
        return false;
    }
    path = std::move(found);
    return true;
}

void SetKnownFolderResolver(KnownFolderResolver resolver)
{
    g_resolver.store(resolver, std::memory_order_release);
}

}  // namespace Zel::platform
