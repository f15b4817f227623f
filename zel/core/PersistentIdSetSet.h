// PersistentIdSetSet: an ordered list of PersistentIdSet values, in which the
// persistent ids of one sub-object travel.
//
//   PersistentIdSet face;
//   face.Add(12);
//   PersistentIdSetSet ids;
//   ids.Add(face);
//   size_t position = 0;
//   ids.Query(face, position);   // true, position 0
//
// Lookups compare whole lists with PersistentIdSet::operator== from the
// front; no index is kept and duplicates are allowed. operator< orders
// lexicographically under the PersistentIdSet order. At is checked and throws
// std::out_of_range("invalid vector subscript"); operator[] is not checked;
// Delete past the end is ignored. A value that has been moved from answers
// IsEmpty with true and may be destroyed or assigned to (the other members
// treat it as an empty list).
#pragma once

#include <cstddef>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/PersistentIdSet.h"

namespace Zel {

class ZEL_API PersistentIdSetSet {
public:
    PersistentIdSetSet();
    PersistentIdSetSet(const PersistentIdSetSet& other);
    PersistentIdSetSet(PersistentIdSetSet&& other) noexcept;
    ~PersistentIdSetSet();

    PersistentIdSetSet& operator=(const PersistentIdSetSet& other);
    PersistentIdSetSet& operator=(PersistentIdSetSet&& other) noexcept;

    bool operator==(const PersistentIdSetSet& other) const;
    bool operator<(const PersistentIdSetSet& other) const;

    void Add(const PersistentIdSet& ids);
    // Appends copies of all lists of other, in its order; appending a value
    // to itself doubles it.
    void Append(const PersistentIdSetSet& other);
    // Moves the lists of other in, in its order. other keeps its number of
    // entries, each left moved-from (IsEmpty, then only destroyed or assigned
    // to). Appending a value to itself copies, as the const form does.
    void Append(PersistentIdSetSet&& other);

    const PersistentIdSet& At(size_t index) const;
    const PersistentIdSet& operator[](size_t index) const;

    void Clear();
    void Delete(size_t index);

    bool Query(const PersistentIdSet& ids) const;
    // Sets index to 0, then to the position of the first equal list if any.
    bool Query(const PersistentIdSet& ids, size_t& index) const;

    bool IsEmpty() const;
    void Reserve(size_t n);
    size_t Size() const;

    struct Impl;

private:
    Impl& Record();

    internal::ImplPtr<Impl> _impl;
};

}  // namespace Zel
