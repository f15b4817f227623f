#include "zel/platform/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace Zel::platform {

InputFile OpenInputFile(const char* path, uint64_t maxBytes)
{
    InputFile file;
    // O_NONBLOCK: opening a FIFO without a writer would otherwise wait for
    // one; O_NOCTTY: a terminal must never become the process's own.
    Descriptor descriptor(::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!descriptor.IsOpen()) {
        file.error = errno;
        return file;
    }
    struct stat status {};
    if (::fstat(descriptor.Get(), &status) != 0) {
        file.error = errno;
        return file;
    }
    if (S_ISDIR(status.st_mode)) {
        file.error = EISDIR;
        return file;
    }
    if (!S_ISREG(status.st_mode)) {
        file.error = ENODEV;
        return file;
    }
    if (static_cast<uint64_t>(status.st_size) > maxBytes) {
        file.error = EFBIG;
        return file;
    }
    const int flags = ::fcntl(descriptor.Get(), F_GETFL);
    if (flags < 0 || ::fcntl(descriptor.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        file.error = errno;
        return file;
    }
    file.descriptor = std::move(descriptor);
    file.size = static_cast<uint64_t>(status.st_size);
    return file;
}

int ReadInputFile(InputFile& file, std::string& text, uint64_t maxBytes)
{
    text.clear();
    if (!file.descriptor.IsOpen()) {
        return file.error != 0 ? file.error : EBADF;
    }
    if (file.size > maxBytes) {
        return EFBIG;
    }
    // The size is a hint: the file may have changed since it was opened, so
    // the reading goes on to its end and stops one byte past the bound.
    text.reserve(static_cast<size_t>(file.size));
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(file.descriptor.Get(), chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (got == 0) {
            return 0;
        }
        if (static_cast<uint64_t>(got) > maxBytes - text.size()) {
            return EFBIG;
        }
        text.append(chunk, static_cast<size_t>(got));
    }
}

}  // namespace Zel::platform
