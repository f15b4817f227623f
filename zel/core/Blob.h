// Blob: an immutable run of bytes that travels through the interfaces as an
// opaque value (a variant's content, a thumbnail's picture, render-scene data).
//
// The bytes are copied once, when a Blob is made from a pointer; copies share
// them through an atomic reference count, so copying never copies bytes and
// copies may be made, read and destroyed on different threads at once:
//
//   Blob picture(size, pixels);      // the one copy of the bytes
//   Blob kept = picture;             // kept.Buffer() == picture.Buffer()
//   picture == Blob(size, pixels);   // true: equality compares content
//
// No member writes the bytes. A single Blob object must not be assigned to
// while another thread uses it. A Blob that has been moved from holds no
// record; it answers as an empty Blob (size 0, null buffer) and may be
// assigned to or destroyed.
#pragma once

#include <cstddef>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"

namespace Zel {

class ZEL_API Blob {
public:
    // Size 0, no bytes.
    Blob();
    // A copy of size bytes from data; for size 0 data is not read. A null data
    // with a non-zero size is refused by SafeString::memcpy_sf: the
    // invalid-parameter handler is called and the Blob holds size zero bytes.
    // Throws std::bad_alloc when the bytes cannot be allocated (and for a size
    // beyond PTRDIFF_MAX, which no allocation can hold).
    Blob(size_t size, const void* data);
    // Shares the other's bytes.
    Blob(const Blob& other);
    Blob(Blob&& other) noexcept;
    ~Blob();

    Blob& operator=(const Blob& other);
    Blob& operator=(Blob&& other) noexcept;

    // Same size and same bytes (content, not identity).
    bool operator==(const Blob& other) const;

    // The first byte; null when the size is 0.
    const void* Buffer() const;
    size_t Size() const;

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
