/*
 * Holds one folder descriptor and does its work relative to it: opening children, listing names,
 * querying and removing entries. The functions that open a folder get the new descriptor before
 * dropping the old one, except OpenNamed, which starts by closing both readers. After a failed
 * open the reader is closed.
 */
#include "zel/platform/FolderReader.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Zel::platform {

FolderReader::~FolderReader()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

FolderReader::FolderReader(FolderReader&& other) noexcept : m_fd(other.m_fd)
{
    // Leaves the source closed, so that its destructor does not close the descriptor now held
    // here.
    other.m_fd = -1;
}

FolderReader& FolderReader::operator=(FolderReader&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

bool FolderReader::Open(const std::string& path)
{
    const int fd = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    *this = FolderReader();
    m_fd = fd;
    return m_fd >= 0;
}

bool FolderReader::OpenChild(const FolderReader& parent, const std::string& name)
{
    // A slash or dot name could lead out of the parent, and O_NOFOLLOW guards only the last
    // element of a path.
    const bool plain = !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
    errno = plain ? EBADF : EINVAL;
    const int fd = plain && parent.IsOpen()
                       ? ::openat(parent.m_fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
                       : -1;
    // Closing the old descriptor may change errno, so it is saved across the assignment. The
    // assignment follows the open because `parent` may be this very reader.
    const int code = errno;
    *this = FolderReader();
    m_fd = fd;
    errno = code;
    return m_fd >= 0;
}

bool FolderReader::OpenSame(const FolderReader& other)
{
    // The duplicate shares its read offset with `other`; Names is unaffected, as it opens the
    // folder afresh.
    const int fd = other.IsOpen() ? ::fcntl(other.m_fd, F_DUPFD_CLOEXEC, 0) : -1;
    *this = FolderReader();
    m_fd = fd;
    return m_fd >= 0;
}

int FolderReader::OpenNamed(const std::string& path, FolderReader& parent, std::string& name)
{
    *this = FolderReader();
    parent = FolderReader();
    name.clear();
    if (path.empty()) {
        return ENOENT;
    }
    // Trailing slashes are ignored: "/tmp/stage//" gives "stage" below "/tmp", "stage" alone is
    // looked up in ".", and "///" has no last element and is opened as written.
    const size_t end = path.find_last_not_of('/');
    const size_t slash = end == std::string::npos ? std::string::npos : path.rfind('/', end);
    const size_t start = slash == std::string::npos ? 0 : slash + 1;
    const std::string last = end == std::string::npos ? std::string() : path.substr(start, end + 1 - start);
    if (last.empty() || last == "." || last == "..") {
        return Open(path) ? 0 : errno;
    }
    const std::string above = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    if (!parent.Open(above)) {
        return errno;
    }
    name = last;
    // On failure `parent` and `name` stay set, so the caller can still examine or remove the
    // entry, such as a link.
    return OpenChild(parent, name) ? 0 : errno;
}

bool FolderReader::Names(std::vector<std::string>& names) const
{
    names.clear();
    // A fresh open starts at the first entry on every call, and closedir can close it without
    // touching m_fd.
    const int fd = m_fd >= 0 ? ::openat(m_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (fd < 0) {
        return false;
    }
    DIR* stream = ::fdopendir(fd);
    if (stream == nullptr) {
        ::close(fd);
        return false;
    }
    // readdir returns null both at the end and on an error; only errno tells them apart.
    errno = 0;
    while (const struct dirent* entry = ::readdir(stream)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            names.emplace_back(entry->d_name);
        }
    }
    const bool complete = errno == 0;
    ::closedir(stream);
    return complete;
}

bool FolderReader::Status(const std::string& name, EntryStatus& status) const
{
    return m_fd >= 0 && QueryEntryStatusAt(m_fd, name, status);
}

int FolderReader::Remove(const std::string& name, bool folder) const
{
    if (m_fd < 0) {
        return EBADF;
    }
    if (name.empty() || name.find('/') != std::string::npos) {
        return EINVAL;
    }
    // Without AT_REMOVEDIR a folder is refused, and a link is itself removed, not its target.
    return ::unlinkat(m_fd, name.c_str(), folder ? AT_REMOVEDIR : 0) == 0 ? 0 : errno;
}

}  // namespace Zel::platform
