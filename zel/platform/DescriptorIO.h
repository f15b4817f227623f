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

#include <cstddef>
#include <cstdint>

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

}  // namespace Zel::platform
