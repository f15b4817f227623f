#include "zel/platform/FileTree.h"

#include "zel/platform/DescriptorIO.h"
#include "zel/platform/PrivateFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace Zel::platform {
namespace {

constexpr const char* kRemoveOperation = "boost::filesystem::remove";
constexpr const char* kRemoveAllOperation = "boost::filesystem::remove_all";
constexpr const char* kCopyFileOperation = "boost::filesystem::copy_file";
constexpr const char* kCopyLinkOperation = "boost::filesystem::copy_symlink";
constexpr const char* kCreateFolderOperation = "boost::filesystem::create_directory";
constexpr const char* kListOperation = "boost::filesystem::directory_iterator::construct";
constexpr const char* kRenameOperation = "boost::filesystem::rename";
constexpr const char* kStagingOperation = "Zel::IOUtil::CopySingleFile";

// Bytes moved by one read of a file copy.
constexpr size_t kCopyBlock = size_t{1} << 17;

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
// that ends in '/' names the element before it. "/", "." and ".." name no
// element that could be removed or replaced: EINVAL; the empty path names
// nothing: ENOENT.
int OpenParent(const std::string& path, Descriptor& parent, std::string& name)
{
    if (path.empty())
        return ENOENT;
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
// before any entry is handled, so that the listing never has to follow a
// folder that changes under it, and holds no stream while the walk goes
// deeper.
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

    bool AnyRemoved() const { return m_removed; }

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
        m_removed = true;
        return true;
    }

    bool Fail(int code) { return platform::Fail(m_failure, code, kRemoveAllOperation, m_path); }

    const std::string& m_path;
    FileTreeFailure& m_failure;
    bool m_removed = false;
};

std::string Join(const std::string& folder, const std::string& name)
{
    if (folder.empty() || folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

// An entry of a walk: the folder that holds it, its name there, and its path
// as the caller would write it, for the failures.
struct Place {
    int folder;
    std::string name;
    std::string path;
};

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

int CopyContent(int from, int to)
{
    const std::unique_ptr<char[]> block(new char[kCopyBlock]);
    for (;;) {
        const ssize_t got = ::read(from, block.get(), kCopyBlock);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (got == 0)
            return 0;
        if (const int code = WriteAll(to, block.get(), static_cast<size_t>(got)); code != 0)
            return code;
    }
}

// Copies that are written beside their target under a staging name and then
// renamed over it.
class Copier {
public:
    explicit Copier(FileTreeFailure& failure) : m_failure(failure) {}

    // Opens the source of a file copy: through a link only when `follow`
    // says the entry was one, and only a regular file. O_NONBLOCK keeps a
    // FIFO from blocking the open; it changes nothing for a regular file.
    bool OpenSource(const Place& from, const Place& to, bool follow, Descriptor& source, struct stat& info)
    {
        const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW);
        source = Descriptor(::openat(from.folder, from.name.c_str(), flags));
        if (!source.IsOpen())
            return Fail(errno, kCopyFileOperation, from.path, to.path);
        if (::fstat(source.Get(), &info) != 0)
            return Fail(errno, kCopyFileOperation, from.path, to.path);
        if (!S_ISREG(info.st_mode))
            return Fail(S_ISDIR(info.st_mode) ? EISDIR : EINVAL, kCopyFileOperation, from.path, to.path);
        return true;
    }

    bool CopyFile(const Place& from, const Place& to, bool follow)
    {
        Descriptor source;
        struct stat info {};
        if (!OpenSource(from, to, follow, source, info))
            return false;
        // The same file under another name, or a link to it: nothing to do.
        struct stat existing {};
        if (::fstatat(to.folder, to.name.c_str(), &existing, 0) == 0 && SameFile(info, existing))
            return true;

        std::string staged;
        if (!StagingName(to, staged))
            return false;
        Descriptor copy(::openat(to.folder, staged.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                 info.st_mode & 0777));
        if (!copy.IsOpen()) {
            // An entry that was there already under the staging name is not ours.
            return Fail(errno, kCopyFileOperation, from.path, to.path);
        }
        int code = CopyContent(source.Get(), copy.Get());
        if (::close(copy.Release()) != 0 && code == 0)
            code = errno;
        if (code != 0) {
            ::unlinkat(to.folder, staged.c_str(), 0);
            return Fail(code, kCopyFileOperation, from.path, to.path);
        }
        return Replace(to, staged);
    }

    bool CopyLink(const Place& from, const Place& to)
    {
        std::string content;
        if (const int code = ReadLink(from, content); code != 0)
            return Fail(code, kCopyLinkOperation, from.path, to.path);
        std::string staged;
        if (!StagingName(to, staged))
            return false;
        if (::symlinkat(content.c_str(), to.folder, staged.c_str()) != 0)
            return Fail(errno, kCopyLinkOperation, from.path, to.path);
        return Replace(to, staged);
    }

    // The copy of the folder `from` into `to`, entry by entry.
    bool CopyFolder(int from, const std::string& fromPath, int to, const std::string& toPath)
    {
        struct stat source {};
        struct stat target {};
        if (::fstat(from, &source) == 0 && ::fstat(to, &target) == 0 && SameFile(source, target))
            return true;
        std::vector<std::string> names;
        if (const int code = ListNames(from, names); code != 0)
            return Fail(code, kListOperation, fromPath);
        for (const std::string& name : names) {
            if (!CopyEntry(Place{from, name, Join(fromPath, name)}, Place{to, name, Join(toPath, name)}))
                return false;
        }
        return true;
    }

    bool Fail(int code, const char* operation, const std::string& path1, const std::string& path2 = {})
    {
        return platform::Fail(m_failure, code, operation, path1, path2);
    }

private:
    bool CopyEntry(const Place& from, const Place& to)
    {
        struct stat own {};
        if (::fstatat(from.folder, from.name.c_str(), &own, AT_SYMLINK_NOFOLLOW) != 0)
            return Fail(errno, kCopyFileOperation, from.path, to.path);
        if (S_ISLNK(own.st_mode)) {
            struct stat target {};
            if (::fstatat(from.folder, from.name.c_str(), &target, 0) == 0 && S_ISDIR(target.st_mode))
                return CopyLink(from, to);
            return CopyFile(from, to, true);
        }
        if (!S_ISDIR(own.st_mode))
            return CopyFile(from, to, false);

        // A folder that became a link since it was looked at is not entered.
        const Descriptor source(::openat(from.folder, from.name.c_str(), kFolderFlags));
        if (!source.IsOpen())
            return Fail(errno, kListOperation, from.path);
        Descriptor target;
        if (!OpenOrCreateFolder(to, target))
            return false;
        return CopyFolder(source.Get(), from.path, target.Get(), to.path);
    }

    // The folder `to`, made when nothing is there. A link there is replaced
    // by a new folder: what it points to is outside the copy.
    bool OpenOrCreateFolder(const Place& to, Descriptor& folder)
    {
        int code = 0;
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            folder = Descriptor(::openat(to.folder, to.name.c_str(), kFolderFlags));
            if (folder.IsOpen())
                return true;
            code = errno;
            if (code == ENOENT) {
                if (::mkdirat(to.folder, to.name.c_str(), 0777) != 0 && errno != EEXIST)
                    return Fail(errno, kCreateFolderOperation, to.path);
                continue;
            }
            if (code != ENOTDIR && code != ELOOP)
                return Fail(code, kCreateFolderOperation, to.path);
            struct stat info {};
            if (::fstatat(to.folder, to.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
                continue;   // gone meanwhile
            if (!S_ISLNK(info.st_mode))
                return Fail(EEXIST, kCreateFolderOperation, to.path);
            if (::unlinkat(to.folder, to.name.c_str(), 0) != 0 && errno != ENOENT)
                return Fail(errno, kCreateFolderOperation, to.path);
        }
        return Fail(code, kCreateFolderOperation, to.path);
    }

    // A name beside the target, in the same folder so that the rename that
    // puts the copy in place never crosses a file system.
    bool StagingName(const Place& to, std::string& staged)
    {
        std::string name;
        if (const int code = RandomName(name); code != 0)
            return Fail(code, kStagingOperation, to.path);
        staged = ".zel-" + name;
        return true;
    }

    // Puts the staged entry in the place of `to`. An empty folder there goes
    // first (a rename cannot replace a folder with a file); a folder with
    // content fails. The staged entry never outlives a failure.
    bool Replace(const Place& to, const std::string& staged)
    {
        struct stat info {};
        if (::fstatat(to.folder, to.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode)
            && ::unlinkat(to.folder, to.name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) {
            const int code = errno;
            ::unlinkat(to.folder, staged.c_str(), 0);
            return Fail(code, kRemoveOperation, to.path);
        }
        if (::renameat(to.folder, staged.c_str(), to.folder, to.name.c_str()) != 0) {
            const int code = errno;
            ::unlinkat(to.folder, staged.c_str(), 0);
            return Fail(code, kRenameOperation, Join(to.path.substr(0, to.path.size() - to.name.size()), staged),
                        to.path);
        }
        return true;
    }

    static int ReadLink(const Place& from, std::string& content)
    {
        for (size_t size = 256;; size *= 2) {
            content.resize(size);
            const ssize_t length = ::readlinkat(from.folder, from.name.c_str(), content.data(), size);
            if (length < 0)
                return errno;
            if (static_cast<size_t>(length) < size) {
                content.resize(static_cast<size_t>(length));
                return 0;
            }
        }
    }

    FileTreeFailure& m_failure;
};

}  // namespace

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
    removed = remover.AnyRemoved();
    return done;
}

bool CopyFile(const std::string& source, const std::string& target, FileTreeFailure& failure)
{
    Copier copier(failure);
    Descriptor folder;
    std::string name;
    if (const int code = OpenParent(target, folder, name); code != 0)
        return copier.Fail(code, kCopyFileOperation, source, target);
    return copier.CopyFile(Place{AT_FDCWD, source, source}, Place{folder.Get(), name, target}, true);
}

bool CopyTree(const std::string& source, const std::string& target, FileTreeFailure& failure)
{
    Copier copier(failure);
    const Descriptor from(::open(source.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!from.IsOpen())
        return copier.Fail(errno, kListOperation, source);
    // An empty source copies nothing, whether the target exists or not.
    std::vector<std::string> names;
    if (const int code = ListNames(from.Get(), names); code != 0)
        return copier.Fail(code, kListOperation, source);
    if (names.empty())
        return true;
    const Descriptor to(::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!to.IsOpen())
        return copier.Fail(errno, kCopyFileOperation, Join(source, names.front()), Join(target, names.front()));
    return copier.CopyFolder(from.Get(), source, to.Get(), target);
}

}  // namespace Zel::platform
