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

    // Removes `name` in `folder` and everything below it, deepest first. An
    // entry that has gone meanwhile is no failure.
    bool Remove(int folder, const std::string& name)
    {
        std::vector<Level> stack;
        stack.emplace_back(folder, name);
        while (!stack.empty()) {
            Level& level = stack.back();
            if (!level.fd.IsOpen()) {
                const Step step = Enter(level);
                if (step == Step::kFailed) {
                    return false;
                }
                if (step == Step::kDone) {
                    stack.pop_back();
                    continue;
                }
                level.names.clear();
                level.next = 0;
                if (const int code = ListNames(level.fd.Get(), level.names); code != 0) {
                    return Fail(code);
                }
            }
            if (level.next < level.names.size()) {
                const int inner = level.fd.Get();
                std::string below = std::move(level.names[level.next++]);
                stack.emplace_back(inner, std::move(below));
                continue;
            }
            level.fd = Descriptor();
            if (::unlinkat(level.folder, level.name.c_str(), AT_REMOVEDIR) == 0) {
                m_removed = true;
                stack.pop_back();
                continue;
            }
            const int code = errno;
            if (code == ENOENT) {
                stack.pop_back();
                continue;
            }
            // Refilled, or another entry took its place: look again.
            if ((code != ENOTEMPTY && code != EEXIST && code != ENOTDIR) || ++level.attempt >= kAttempts) {
                return Fail(code);
            }
        }
        return true;
    }

private:
    // An entry on its way out: the folder that holds it, its name there and,
    // once it was found to be a folder, that folder open with its names.
    struct Level {
        Level(int holder, std::string entry) : folder(holder), name(std::move(entry)) {}

        int folder;
        std::string name;
        Descriptor fd;
        std::vector<std::string> names;
        size_t next = 0;
        int attempt = 0;
    };

    enum class Step { kDone, kDescend, kFailed };

    // Unlinks the entry unless it is a folder, which it opens instead.
    Step Enter(Level& level)
    {
        int code = 0;
        for (; level.attempt < kAttempts; ++level.attempt) {
            struct stat info {};
            if (::fstatat(level.folder, level.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
                return errno == ENOENT ? Step::kDone : Failed(errno);
            }
            if (!S_ISDIR(info.st_mode)) {
                if (::unlinkat(level.folder, level.name.c_str(), 0) == 0) {
                    m_removed = true;
                    return Step::kDone;
                }
                code = errno;
                if (code == ENOENT) {
                    return Step::kDone;
                }
                if (code == EISDIR) {
                    continue;   // a folder took its place
                }
                return Failed(code);
            }
            level.fd = Descriptor(::openat(level.folder, level.name.c_str(), kFolderFlags));
            if (level.fd.IsOpen()) {
                return Step::kDescend;
            }
            code = errno;
            if (code == ENOENT) {
                return Step::kDone;
            }
            if (code != ENOTDIR && code != ELOOP) {
                return Failed(code);   // EMFILE for a tree deeper than the descriptors
            }
            // A link or a file took its place: unlinked next time.
        }
        return Failed(code);
    }

    Step Failed(int code)
    {
        Fail(code);
        return Step::kFailed;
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

// An entry of a walk: the folder that holds it, its name there, and the
// path of that folder as the caller would write it (or the entry's whole
// path, for a named one), for the failures. The path is only put together
// when something fails, so that a deep walk never copies it per entry.
struct Place {
    int folder;
    const std::string& name;
    const std::string& folderPath;
    const std::string* whole = nullptr;

    std::string Path() const { return whole != nullptr ? *whole : Join(folderPath, name); }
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
    Copier(FileTreeFailure& failure, mode_t keepBits) : m_failure(failure), m_keep(keepBits & 0777) {}

    // Opens the source of a file copy: through a link only when `follow`
    // says the entry was one, and only a regular file. O_NONBLOCK keeps a
    // FIFO from blocking the open; it changes nothing for a regular file.
    bool OpenSource(const Place& from, const Place& to, bool follow, Descriptor& source, struct stat& info)
    {
        const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW);
        source = Descriptor(::openat(from.folder, from.name.c_str(), flags));
        if (!source.IsOpen())
            return Fail(errno, kCopyFileOperation, from, to);
        if (::fstat(source.Get(), &info) != 0)
            return Fail(errno, kCopyFileOperation, from, to);
        if (!S_ISREG(info.st_mode))
            return Fail(S_ISDIR(info.st_mode) ? EISDIR : EINVAL, kCopyFileOperation, from, to);
        return true;
    }

    bool CopyFile(const Place& from, const Place& to, bool follow, bool followTarget = true)
    {
        Descriptor source;
        struct stat info {};
        if (!OpenSource(from, to, follow, source, info))
            return false;
        // The same file under another name (or, when the caller allows it,
        // a link to it): nothing to do.
        struct stat existing {};
        if (::fstatat(to.folder, to.name.c_str(), &existing, followTarget ? 0 : AT_SYMLINK_NOFOLLOW) == 0
            && SameFile(info, existing))
            return true;

        std::string staged;
        if (!StagingName(to, staged))
            return false;
        Descriptor copy(::openat(to.folder, staged.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                 info.st_mode & m_keep));
        if (!copy.IsOpen()) {
            // An entry that was there already under the staging name is not ours.
            return Fail(errno, kCopyFileOperation, from, to);
        }
        int code = CopyContent(source.Get(), copy.Get());
        if (::close(copy.Release()) != 0 && code == 0)
            code = errno;
        if (code != 0) {
            ::unlinkat(to.folder, staged.c_str(), 0);
            return Fail(code, kCopyFileOperation, from, to);
        }
        return Replace(to, staged);
    }

    bool CopyLink(const Place& from, const Place& to)
    {
        std::string content;
        if (const int code = ReadLink(from, content); code != 0)
            return Fail(code, kCopyLinkOperation, from, to);
        std::string staged;
        if (!StagingName(to, staged))
            return false;
        if (::symlinkat(content.c_str(), to.folder, staged.c_str()) != 0)
            return Fail(errno, kCopyLinkOperation, from, to);
        return Replace(to, staged);
    }

    // The copy of the folder `from` into `to`, entry by entry, the folders
    // below them through a stack of open folders.
    bool CopyFolder(int from, const std::string& fromPath, int to, const std::string& toPath)
    {
        m_fromPath = fromPath;
        m_toPath = toPath;
        std::vector<Level> stack;
        stack.emplace_back();
        stack.back().from = from;
        stack.back().to = to;
        if (!Start(stack.back()))
            return false;
        while (!stack.empty()) {
            Level& level = stack.back();
            if (level.next == level.names.size()) {
                // Its own bits only now: a folder without the owner's write
                // bit could not have been filled.
                if (level.created && ::fchmod(level.to, level.mode) != 0)
                    return Fail(errno, kCreateFolderOperation, m_toPath);
                m_fromPath.resize(level.fromLength);
                m_toPath.resize(level.toLength);
                stack.pop_back();
                continue;
            }
            const std::string name = std::move(level.names[level.next++]);
            const Place source{level.from, name, m_fromPath};
            const Place target{level.to, name, m_toPath};
            Level below;
            bool descend = false;
            if (!CopyEntry(source, target, below, descend))
                return false;
            if (!descend)
                continue;
            below.fromLength = m_fromPath.size();
            below.toLength = m_toPath.size();
            m_fromPath = Join(m_fromPath, name);
            m_toPath = Join(m_toPath, name);
            stack.push_back(std::move(below));
            if (!Start(stack.back()))
                return false;
        }
        return true;
    }

    bool Fail(int code, const char* operation, const std::string& path1, const std::string& path2 = {})
    {
        return platform::Fail(m_failure, code, operation, path1, path2);
    }

    bool Fail(int code, const char* operation, const Place& from, const Place& to)
    {
        return Fail(code, operation, from.Path(), to.Path());
    }

private:
    // A folder of the copy, open on both sides, with the names of the source
    // still to copy.
    struct Level {
        Descriptor ownFrom;
        Descriptor ownTo;
        int from = -1;
        int to = -1;
        std::vector<std::string> names;
        size_t next = 0;
        size_t fromLength = 0;   // the path texts before this folder's name
        size_t toLength = 0;
        bool created = false;
        mode_t mode = 0;
    };

    // Lists the source folder of a level; a folder copied onto itself has
    // nothing to copy.
    bool Start(Level& level)
    {
        struct stat source {};
        struct stat target {};
        if (::fstat(level.from, &source) != 0)
            return Fail(errno, kListOperation, m_fromPath);
        if (::fstat(level.to, &target) == 0 && SameFile(source, target))
            return true;
        level.mode = source.st_mode & m_keep;
        if (const int code = ListNames(level.from, level.names); code != 0)
            return Fail(code, kListOperation, m_fromPath);
        return true;
    }

    bool CopyEntry(const Place& from, const Place& to, Level& below, bool& descend)
    {
        struct stat own {};
        if (::fstatat(from.folder, from.name.c_str(), &own, AT_SYMLINK_NOFOLLOW) != 0)
            return Fail(errno, kCopyFileOperation, from, to);
        if (S_ISLNK(own.st_mode)) {
            struct stat target {};
            if (::fstatat(from.folder, from.name.c_str(), &target, 0) == 0 && S_ISDIR(target.st_mode))
                return CopyLink(from, to);
            return CopyFile(from, to, true);
        }
        if (!S_ISDIR(own.st_mode))
            return CopyFile(from, to, false);

        // A folder that became a link since it was looked at is not entered.
        below.ownFrom = Descriptor(::openat(from.folder, from.name.c_str(), kFolderFlags));
        if (!below.ownFrom.IsOpen())
            return Fail(errno, kListOperation, from.Path());
        if (!OpenOrCreateFolder(to, below.ownTo, below.created))
            return false;
        below.from = below.ownFrom.Get();
        below.to = below.ownTo.Get();
        descend = true;
        return true;
    }

    // The folder `to`, made when nothing is there. A link there is replaced
    // by a new folder: what it points to is outside the copy. A new folder
    // starts open to its owner alone.
    bool OpenOrCreateFolder(const Place& to, Descriptor& folder, bool& created)
    {
        int code = 0;
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            folder = Descriptor(::openat(to.folder, to.name.c_str(), kFolderFlags));
            if (folder.IsOpen())
                return true;
            code = errno;
            if (code == ENOENT) {
                if (::mkdirat(to.folder, to.name.c_str(), 0700) == 0)
                    created = true;
                else if (errno != EEXIST)
                    return Fail(errno, kCreateFolderOperation, to.Path());
                continue;
            }
            if (code != ENOTDIR && code != ELOOP)
                return Fail(code, kCreateFolderOperation, to.Path());
            struct stat info {};
            if (::fstatat(to.folder, to.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
                continue;   // gone meanwhile
            if (!S_ISLNK(info.st_mode))
                return Fail(EEXIST, kCreateFolderOperation, to.Path());
            if (::unlinkat(to.folder, to.name.c_str(), 0) != 0 && errno != ENOENT)
                return Fail(errno, kCreateFolderOperation, to.Path());
        }
        return Fail(code, kCreateFolderOperation, to.Path());
    }

    // A name beside the target, in the same folder so that the rename that
    // puts the copy in place never crosses a file system.
    bool StagingName(const Place& to, std::string& staged)
    {
        std::string name;
        if (const int code = RandomName(name); code != 0)
            return Fail(code, kStagingOperation, to.Path());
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
            return Fail(code, kRemoveOperation, to.Path());
        }
        if (::renameat(to.folder, staged.c_str(), to.folder, to.name.c_str()) != 0) {
            const int code = errno;
            ::unlinkat(to.folder, staged.c_str(), 0);
            const std::string path = to.Path();
            return Fail(code, kRenameOperation, Join(path.substr(0, path.size() - to.name.size()), staged), path);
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
    const mode_t m_keep;
    // The folders of the level being copied, as the caller would write them.
    std::string m_fromPath;
    std::string m_toPath;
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

bool CopyFile(const std::string& source, const std::string& target, FileTreeFailure& failure, bool followTarget,
              unsigned keepBits)
{
    Copier copier(failure, keepBits);
    Descriptor folder;
    std::string name;
    if (const int code = OpenParent(target, folder, name); code != 0)
        return copier.Fail(code, kCopyFileOperation, source, target);
    const std::string none;
    return copier.CopyFile(Place{AT_FDCWD, source, none, &source}, Place{folder.Get(), name, none, &target}, true,
                           followTarget);
}

bool CopyTree(const std::string& source, const std::string& target, FileTreeFailure& failure, bool followSource,
              unsigned keepBits)
{
    Copier copier(failure, keepBits);
    Descriptor from;
    if (followSource) {
        from = Descriptor(::open(source.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    } else {
        Descriptor parent;
        std::string name;
        if (const int code = OpenParent(source, parent, name); code != 0)
            return copier.Fail(code, kListOperation, source);
        from = Descriptor(::openat(parent.Get(), name.c_str(), kFolderFlags));
    }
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
