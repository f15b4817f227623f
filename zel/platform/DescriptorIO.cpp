/*
 * Moves whole buffers through descriptors and swaps finished files into place. The two transfer
 * loops step past each partial result, retry calls that a signal interrupted, and return the error
 * code as their result. The staged replacement builds on the write loop and reaches its rename
 * only after preparation, write, sync and close have all succeeded.
 */
#include "zel/platform/DescriptorIO.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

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
        // May return less than asked: with 10 bytes wanted at offset 4 and 6 read, the next round
        // asks for 4 at offset 10.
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

bool ReplaceWithStagedFile(int folder, const char* staged, const char* name, mode_t mode, const void* data,
                           size_t size, const std::function<bool(int)>& prepare)
{
    Descriptor file(::openat(folder, staged, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!file.IsOpen()) {
        // Nothing is unlinked here: O_EXCL also fails when the name is taken, and that entry
        // belongs to someone else.
        return false;
    }
    bool written = prepare(file.Get()) && WriteAll(file.Get(), data, size) == 0 && ::fsync(file.Get()) == 0;
    // Release comes first so the destructor cannot close the same number again; close stands left
    // of && so it runs even after a failed write.
    written = ::close(file.Release()) == 0 && written;
    if (!written || ::renameat(folder, staged, folder, name) != 0) {
        ::unlinkat(folder, staged, 0);
        return false;
    }
    return true;
}

}  // namespace Zel::platform
