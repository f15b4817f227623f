// PersistentIdSet: an ordered list of persistent ids, the 32-bit signed
// numbers by which a producer names a face, edge or other sub-object across
// versions of a model.
//
//   PersistentIdSet ids;
//   ids.Add(17);
//   ids.Add(-3);
//   ids.Add(17);              // duplicates are kept
//   ids.Index(17);            // 0, the first position
//   ids.Index(5);             // -1, absent
//
// The list keeps insertion order and no index; Index scans from the front.
// operator< orders lists lexicographically by signed value, a proper prefix
// first, so a list can key an ordered container. At is checked and throws
// std::out_of_range("invalid vector subscript"); operator[] is not checked;
// Delete past the end is ignored. A list that has been moved from answers
// IsEmpty with true and may be destroyed or assigned to (the other members
// treat it as an empty list).
#pragma once

#include <cstddef>
#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"

namespace Zel {

class ZEL_API PersistentIdSet {
public:
    PersistentIdSet();
    PersistentIdSet(const PersistentIdSet& other);
    PersistentIdSet(PersistentIdSet&& other) noexcept;
    ~PersistentIdSet();

    PersistentIdSet& operator=(const PersistentIdSet& other);
    PersistentIdSet& operator=(PersistentIdSet&& other) noexcept;

    bool operator==(const PersistentIdSet& other) const;
    bool operator!=(const PersistentIdSet& other);

    void Add(int32_t id);
    // Appends all ids of other in its order; appending a list to itself
    // doubles it.
    void Append(const PersistentIdSet& other);

    const int32_t& At(size_t index) const;
    const int32_t& operator[](size_t index) const;

    void Clear();
    void Delete(size_t index);

    // Position of the first equal id, or -1. A position past the 32-bit range
    // throws NumericConverterException.
    int32_t Index(int32_t id) const;

    bool IsEmpty() const;
    void Reserve(size_t n);
    size_t Size() const;

    struct Impl;

private:
    friend ZEL_API bool operator<(const PersistentIdSet& left, const PersistentIdSet& right);

    Impl& Record();

    internal::ImplPtr<Impl> _impl;
};

ZEL_API bool operator<(const PersistentIdSet& left, const PersistentIdSet& right);

}  // namespace Zel
