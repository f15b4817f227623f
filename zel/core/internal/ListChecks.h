// Checks shared by the library's list classes (IdSet, IdSetSet, WStringSet):
// the subscript and size errors that callers see, with the texts that hosts
// and plug-ins already match on. Internal to the library; not exported.
#pragma once

#include <cstddef>
#include <new>
#include <stdexcept>

namespace Zel::internal {

// The largest number of places a list may reserve; more is a length error.
inline constexpr size_t kMaxListPlaces = (size_t{1} << 60) - 1;

[[noreturn]] inline void ThrowInvalidSubscript()
{
    throw std::out_of_range("invalid vector subscript");
}

inline void CheckSubscript(size_t index, size_t size)
{
    if (index >= size) {
        ThrowInvalidSubscript();
    }
}

// Rejects a reservation of more than kMaxListPlaces with "vector too long";
// below that limit a request that no allocation could satisfy is reported as
// the allocation failure it would be.
template <class Vector>
void CheckReservation(const Vector& list, size_t places)
{
    if (places > kMaxListPlaces) {
        throw std::length_error("vector too long");
    }
    if (places > list.max_size()) {
        throw std::bad_alloc();
    }
}

}  // namespace Zel::internal
