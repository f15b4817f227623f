// Blob: one small record per object, one shared, immutable byte array per
// family of copies.
#include "zel/core/Blob.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "zel/core/SafeString.h"

namespace Zel {

// std::shared_ptr keeps the count of the shared array atomic, and
// make_shared_for_overwrite puts count and bytes in one allocation without
// zero-filling bytes that are about to be overwritten.
struct Blob::Record {
    size_t size = 0;
    std::shared_ptr<const unsigned char[]> bytes;
};

Blob::Blob() = default;

Blob::Blob(size_t size, const void* data)
{
    if (size == 0) {
        return;
    }
    // No allocation can be this large, and near SIZE_MAX the shared array's
    // size computation would wrap round to a small block that the copy then
    // overruns.
    if (size > static_cast<size_t>(PTRDIFF_MAX)) {
        throw std::bad_array_new_length();
    }
    std::shared_ptr<unsigned char[]> bytes = std::make_shared_for_overwrite<unsigned char[]>(size);
    // A refused copy (null data) leaves the array zero-filled, which is the
    // content the Blob then holds.
    SafeString::memcpy_sf(bytes.get(), size, data, size);
    m_d->size = size;
    m_d->bytes = std::move(bytes);
}

Blob::Blob(const Blob& other) = default;
Blob::Blob(Blob&& other) noexcept = default;
Blob::~Blob() = default;
Blob& Blob::operator=(const Blob& other) = default;
Blob& Blob::operator=(Blob&& other) noexcept = default;

bool Blob::operator==(const Blob& other) const
{
    const size_t size = Size();
    if (size != other.Size()) {
        return false;
    }
    const void* mine = Buffer();
    const void* theirs = other.Buffer();
    return mine == theirs || std::memcmp(mine, theirs, size) == 0;
}

const void* Blob::Buffer() const
{
    return m_d ? m_d->bytes.get() : nullptr;
}

size_t Blob::Size() const
{
    return m_d ? m_d->size : 0;
}

}  // namespace Zel
