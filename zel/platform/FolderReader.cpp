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
    const bool plain = !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
    const int fd = plain && parent.IsOpen()
                       ? ::openat(parent.m_fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
                       : -1;
    *this = FolderReader();
    m_fd = fd;
    return m_fd >= 0;
}

bool FolderReader::Names(std::vector<std::string>& names) const
{
    names.clear();
    const int fd = m_fd >= 0 ? ::openat(m_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (fd < 0) {
        return false;
    }
    DIR* stream = ::fdopendir(fd);
    if (stream == nullptr) {
        ::close(fd);
        return false;
    }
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
    return ::unlinkat(m_fd, name.c_str(), folder ? AT_REMOVEDIR : 0) == 0 ? 0 : errno;
}

}  // namespace Zel::platform
