#include "zel/platform/DescriptorIO.h"

#include <unistd.h>

#include <cerrno>

namespace Zel::platform {

Descriptor::~Descriptor()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

int WriteAll(int descriptor, const void* data, size_t size)
{
    const char* next = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(descriptor, next, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        // A write that moves nothing would repeat for ever.
        if (written == 0) {
            return EIO;
        }
        next += written;
        size -= static_cast<size_t>(written);
    }
    return 0;
}

int ReadAllAt(int descriptor, void* buffer, size_t size, uint64_t offset)
{
    char* next = static_cast<char*>(buffer);
    while (size > 0) {
        const ssize_t got = ::pread(descriptor, next, size, static_cast<off_t>(offset));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (got == 0) {
            return EIO;
        }
        next += got;
        offset += static_cast<uint64_t>(got);
        size -= static_cast<size_t>(got);
    }
    return 0;
}

}  // namespace Zel::platform
