// A set of occurrence paths: each path lists ids from the root of an
// assembly tree down to one occurrence. A consumer fills one to name the
// occurrences it excludes.
//
//   OccurrencePathCollection excluded;
//   excluded.AddPath(path);            // [root, wheel-1, bolt-3]
//   excluded.Exist(path);              // true
//   excluded.PathAt(0);                // [root, wheel-1, bolt-3]
//
// Ids shared by many paths (those near the root) are stored once; a path
// costs one position per level. Adding the same path twice stores it twice.
// A path that holds one id more than once comes back from PathAt with each
// later repeat left out. A copy is deep; a moved-from collection may only be
// destroyed or assigned to.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/core/ImplPtr.h"

namespace Zel {

class ZEL_API OccurrencePathCollection {
public:
    OccurrencePathCollection();
    OccurrencePathCollection(const OccurrencePathCollection& other);
    OccurrencePathCollection(OccurrencePathCollection&& other) noexcept;
    OccurrencePathCollection& operator=(const OccurrencePathCollection& other);
    OccurrencePathCollection& operator=(OccurrencePathCollection&& other) noexcept;
    ~OccurrencePathCollection();

    void AddPath(const IdSet& path);
    // Whether an equal path was added (an empty path only if one was).
    bool Exist(const IdSet& path) const;
    uint64_t PathCount() const;
    // The path at the index; an empty set when no path is stored. An index
    // at or past PathCount() of a collection that holds paths throws
    // std::out_of_range("invalid vector subscript").
    IdSet PathAt(uint64_t index) const;

    struct Record;

private:
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
