// IdSetSet: an ordered list of IdSet values with lookup of a whole set.
//
// Polygon meshes keep each distinct style list once and refer to it by its
// position:
//
//   IdSetSet styles;
//   styles.AddWithUniquenessCheck(wallStyles);
//   size_t position = 0;
//   if (styles.Query(wallStyles, position)) { ... }   // position 0
//
// Lookups compare whole sets with IdSet::operator== from the front; no index
// is kept. At is checked and throws std::out_of_range("invalid vector
// subscript"); operator[] is not checked; Delete past the end is ignored. A
// list that has been moved from answers IsEmpty with true and may be
// destroyed or assigned to (the other members treat it as an empty list).
#pragma once

#include <cstddef>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/IdSet.h"

namespace Zel {

class ZEL_API IdSetSet {
public:
    IdSetSet();
    IdSetSet(const IdSetSet& other);
    IdSetSet(IdSetSet&& other) noexcept;
    ~IdSetSet();

    IdSetSet& operator=(const IdSetSet& other);
    IdSetSet& operator=(IdSetSet&& other) noexcept;

    void AddWithUniquenessCheck(const IdSet& set);
    void AddWithoutUniquenessCheck(const IdSet& set);
    // Appends copies of all sets of other, in order; appending a list to
    // itself doubles it.
    void Append(const IdSetSet& other);

    const IdSet& At(size_t index) const;
    const IdSet& operator[](size_t index) const;

    void Clear();
    void Delete(size_t index);

    bool Query(const IdSet& set) const;
    // Sets index to 0, then to the position of the first equal set if any.
    bool Query(const IdSet& set, size_t& index) const;

    bool IsEmpty() const;
    size_t Size() const;

    struct Impl;

private:
    Impl& Record();

    internal::ImplPtr<Impl> _impl;
};

}  // namespace Zel
