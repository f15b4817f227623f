#include "zel/platform/FileTree.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <utility>
#include <vector>

namespace Zel::platform {
namespace {

constexpr const char* kRemoveOperation = "boost::filesystem::remove";
constexpr const char* kRemoveAllOperation = "boost::filesystem::remove_all";

// How often an entry that others keep changing under the walk (a folder
// swapped for a link, a folder that is refilled) is looked at again before
// the walk gives up on it.
constexpr int kAttempts = 8;

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

bool Fail(FileTreeFailure& failure, int code, const char* operation, std::string path1, std::string path2 = {})
{
    failure.code = code;
    failure.operation = operation;
    failure.path1 = std::move(path1);
    failure.path2 = std::move(path2);
    return false;
}

// Boost.Filesystem's reading of "nothing there": the entry, or a folder on
// the way to it, is missing.
bool IsAbsent(int code)
{
    return code == ENOENT || code == ENOTDIR;
}

// The folder that holds the last element of `path`, and that element. A path
// that ends in '/' names the element before it. "", "/", "." and ".." name no
// element that could be removed or replaced: EINVAL.
int OpenParent(const std::string& path, Descriptor& parent, std::string& name)
{
    const size_t end = path.find_last_not_of('/');
    if (end == std::string::npos)
        return EINVAL;
    const size_t slash = path.rfind('/', end);
    const size_t start = slash == std::string::npos ? 0 : slash + 1;
    name = path.substr(start, end + 1 - start);
    if (name == "." || name == "..")
        return EINVAL;
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    parent = Descriptor(fd);
    return 0;
}

// The names in the folder `folder`, "." and ".." left out. Read in full
// before anything is removed, so that the listing never has to follow a
// folder that changes under it.
int ListNames(int folder, std::vector<std::string>& names)
{
    const int fd = ::dup(folder);
    if (fd < 0)
        return errno;
    DIR* stream = ::fdopendir(fd);
    if (stream == nullptr) {
        const int code = errno;
        ::close(fd);
        return code;
    }
    // fdopendir reads from the descriptor's offset, which the dup shares.
    ::rewinddir(stream);
    int code = 0;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(stream);
        if (entry == nullptr) {
            code = errno;
            break;
        }
        const std::string_view name(entry->d_name);
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    ::closedir(stream);
    return code;
}

class TreeRemover {
public:
    TreeRemover(const std::string& path, FileTreeFailure& failure) : m_path(path), m_failure(failure) {}

    bool removed = false;

    // Removes `name` in `folder` and everything below it. An entry that has
    // gone meanwhile is no failure.
    bool Remove(int folder, const std::string& name)
    {
        int code = 0;
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            struct stat info {};
            if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
                return errno == ENOENT || Fail(errno);
            if (!S_ISDIR(info.st_mode)) {
                if (::unlinkat(folder, name.c_str(), 0) == 0)
                    return Removed();
                code = errno;
                if (code == ENOENT)
                    return true;
                if (code == EISDIR)
                    continue;   // a folder took its place
                return Fail(code);
            }
            const int fd = ::openat(folder, name.c_str(), kFolderFlags);
            if (fd < 0) {
                code = errno;
                if (code == ENOENT)
                    return true;
                if (code == ENOTDIR || code == ELOOP)
                    continue;   // a link or a file took its place: unlinked next time
                return Fail(code);
            }
            const Descriptor inner(fd);
            if (!RemoveContent(inner.Get()))
                return false;
            if (::unlinkat(folder, name.c_str(), AT_REMOVEDIR) == 0)
                return Removed();
            code = errno;
            if (code == ENOENT)
                return true;
            // Refilled, or another entry took its place: look again.
            if (code != ENOTEMPTY && code != EEXIST && code != ENOTDIR)
                return Fail(code);
        }
        return Fail(code);
    }

private:
    bool RemoveContent(int folder)
    {
        std::vector<std::string> names;
        if (const int code = ListNames(folder, names); code != 0)
            return Fail(code);
        for (const std::string& name : names) {
            if (!Remove(folder, name))
                return false;
        }
        return true;
    }

    bool Removed()
    {
        removed = true;
        return true;
    }

    bool Fail(int code) { return platform::Fail(m_failure, code, kRemoveAllOperation, m_path); }

    const std::string& m_path;
    FileTreeFailure& m_failure;
};

}  // namespace

Descriptor::~Descriptor()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.Release();
    }
    return *this;
}

bool RemoveEntry(const std::string& path, bool& removed, FileTreeFailure& failure)
{
    removed = false;
    Descriptor parent;
    std::string name;
    if (const int code = OpenParent(path, parent, name); code != 0)
        return IsAbsent(code) || Fail(failure, code, kRemoveOperation, path);

    struct stat info {};
    if (::fstatat(parent.Get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return IsAbsent(errno) || Fail(failure, errno, kRemoveOperation, path);
    if (!S_ISLNK(info.st_mode) && (info.st_mode & S_IWUSR) == 0) {
        // AT_SYMLINK_NOFOLLOW refuses a link that took the entry's place.
        ::fchmodat(parent.Get(), name.c_str(), (info.st_mode & 07777) | S_IWUSR, AT_SYMLINK_NOFOLLOW);
    }
    // The flag follows what the entry was; if another kind took its place,
    // the other call removes it.
    int flags = S_ISDIR(info.st_mode) ? AT_REMOVEDIR : 0;
    for (int attempt = 0; attempt < 2; ++attempt, flags ^= AT_REMOVEDIR) {
        if (::unlinkat(parent.Get(), name.c_str(), flags) == 0) {
            removed = true;
            return true;
        }
        const int code = errno;
        if (code == ENOENT)
            return true;
        if (code != EISDIR && code != ENOTDIR)
            return Fail(failure, code, kRemoveOperation, path);
    }
    return Fail(failure, EISDIR, kRemoveOperation, path);
}

bool RemoveTree(const std::string& path, bool& removed, FileTreeFailure& failure)
{
    removed = false;
    Descriptor parent;
    std::string name;
    if (const int code = OpenParent(path, parent, name); code != 0)
        return IsAbsent(code) || Fail(failure, code, kRemoveAllOperation, path);
    TreeRemover remover(path, failure);
    const bool done = remover.Remove(parent.Get(), name);
    removed = remover.removed;
    return done;
}

}  // namespace Zel::platform
