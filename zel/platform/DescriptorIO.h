// An owned descriptor, and whole transfers on one that go on after short
// transfers and interrupted calls: for the library's file copies, staged
// files, in-memory module images and the files it reads at an offset.
//
//   const Zel::platform::Descriptor file(::open(path, O_WRONLY | O_CLOEXEC));
//   if (const int code = Zel::platform::WriteAll(file.Get(), data, size); code != 0)
//       ...   // errno of the failed write; the file holds a prefix
//
// Internal to the library. Nothing here throws.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Zel::platform {

// An open descriptor (or -1), closed with the object.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor();
    Descriptor(Descriptor&& other) noexcept : m_fd(other.Release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        if (this != &other) {
            Descriptor old(m_fd);
            m_fd = other.Release();
        }
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }
    int Release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd = -1;
};

// 0 once all `size` bytes are written; otherwise the errno of the write that
// failed (EIO for a write that moved nothing), with what came before it
// written.
int WriteAll(int descriptor, const void* data, size_t size);

// 0 once `size` bytes from `offset` on are in `buffer` (the descriptor's
// own offset is left alone); otherwise the errno of the read that failed,
// EIO when the file ends before. The buffer's content is then unspecified.
int ReadAllAt(int descriptor, void* buffer, size_t size, uint64_t offset);

// Puts `size` bytes in the place of `name` in `folder` (a folder's
// descriptor, or AT_FDCWD): they go into a new file `staged` beside it,
// created with `mode` (never over an entry already there, never through a
// link) and readied by `prepare` on its descriptor, which may refuse; once
// they are on disk and the file is closed, it is renamed over `name`. A full
// disk or a failed close never passes for a complete file nor leaves a
// truncated one in place of the old, and the staged file never outlives a
// failure. True once the file is in place.
bool ReplaceWithStagedFile(int folder, const char* staged, const char* name, mode_t mode, const void* data,
                           size_t size, const std::function<bool(int)>& prepare);

}  // namespace Zel::platform
