// Id sets: ordered lists of object ids with an optional uniqueness check.
//
// An IdSet is the list in which objects report their materials, styles,
// property ids and children, and in which an occurrence path travels (root
// first). It keeps insertion order and allows duplicates unless asked not to:
//
//   IdSet path;
//   path.AddWithUniquenessCheck("root");
//   path.AddWithUniquenessCheck("root");      // already there: no change
//   path.AddWithoutUniquenessCheck("root");   // duplicates on request
//   path.Size();                              // 2
//
// Beside the list, each set keeps an index of the 64-bit FNV-1a hashes of its
// ids (the value of HashUtil::AStringHash) with the number of ids per hash.
// The checked insertion of an id whose hash is not in the index appends it
// without looking at the list, so building a duplicate-free list is linear.
// Only that insertion consults the index; Find, Index, equality and ordering
// read the list alone.
//
// The index is not told of changes made through the mutable At. After
//   set.At(i) = "new";
// a checked insertion of "new" is appended although "new" is present (its
// hash is not in the index), and a checked insertion of the old text is
// decided by a scan of the list. Read through operator[] or a const set when
// no change is meant; a set that has handed out a mutable id checks ids
// whose hash is already known more slowly, until it is cleared or emptied.
//
// At is checked and throws std::out_of_range("invalid vector subscript");
// operator[] is not checked; Delete past the end is ignored. operator< orders
// sets lexicographically, so an IdSet can key a std::map (paths of a tree).
// A set that has been moved from holds no record: it may be destroyed or
// assigned to (the other members treat it as an empty set).
#pragma once

#include <cstddef>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ZEL_API IdSet {
public:
    IdSet();
    IdSet(const IdSet& other);
    IdSet(IdSet&& other) noexcept;
    ~IdSet();

    IdSet& operator=(const IdSet& other);
    IdSet& operator=(IdSet&& other) noexcept;

    // Same ids in the same order; the index is not compared.
    bool operator==(const IdSet& other) const;
    bool operator!=(const IdSet& other);

    // Appends id unless an equal id is in the list. The rvalue form moves
    // the id in only when it is appended.
    void AddWithUniquenessCheck(const UTF8String& id);
    void AddWithUniquenessCheck(UTF8String&& id);
    void AddWithoutUniquenessCheck(const UTF8String& id);
    void AddWithoutUniquenessCheck(UTF8String&& id);

    // Places id directly behind the first occurrence of anchor, or at the end
    // when anchor is absent. An id already in the list is moved there (its
    // first occurrence; later duplicates stay); anchor equal to id changes
    // nothing.
    void AddAfter(const UTF8String& anchor, const UTF8String& id);
    // Append and AppendAfter insert copies of all ids of other, in its order,
    // duplicates included; AppendAfter behind the first occurrence of anchor,
    // or at the end when anchor is absent. Appending a set to itself doubles
    // it.
    void Append(const IdSet& other);
    void AppendAfter(const UTF8String& anchor, const IdSet& other);

    UTF8String& At(size_t index);
    const UTF8String& At(size_t index) const;
    const UTF8String& operator[](size_t index) const;

    void Clear();
    void Delete(size_t index);

    bool Find(const UTF8String& id) const;
    // Position of the first equal id; index is left as it was when absent.
    bool Find(const UTF8String& id, size_t& index) const;
    IsValueSpecifiedEnum Index(const UTF8String& id, size_t& index) const;

    bool IsEmpty() const;
    // Room for n ids and n index entries; more than 2^60 - 1 throws
    // std::length_error("vector too long").
    void Reserve(size_t n);
    size_t Size() const;

    struct Impl;

private:
    friend ZEL_API bool operator<(const IdSet& left, const IdSet& right);

    Impl& Record();

    internal::ImplPtr<Impl> _impl;
};

// Lexicographic under UTF8String::operator< (byte order); a proper prefix is
// less.
ZEL_API bool operator<(const IdSet& left, const IdSet& right);

}  // namespace Zel
