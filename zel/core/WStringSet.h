// WStringSet: an ordered list of UTF16String, for user-visible texts that
// cross the interface (split and joined texts, parameter-schema lists).
//
// It has the members of IdSet but keeps no hash index: Find, Index and the
// uniqueness check scan the list from the front, so a caller that needs many
// lookups builds a map instead.
//
//   WStringSet labels;
//   labels.AddWithUniquenessCheck(u"Wall");
//   labels.AddWithUniquenessCheck(u"Wall");      // already there: no change
//   labels.AddWithoutUniquenessCheck(u"Wall");   // duplicates on request
//   labels.Size();                               // 2
//
// At is checked and throws std::out_of_range("invalid vector subscript");
// operator[] is not checked; Delete past the end is ignored. A list that has
// been moved from holds no array: IsEmpty answers true and it may be
// destroyed or assigned to (the other members treat it as an empty list).
#pragma once

#include <cstddef>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ZEL_API WStringSet {
public:
    WStringSet();
    WStringSet(const WStringSet& other);
    WStringSet(WStringSet&& other) noexcept;
    ~WStringSet();

    WStringSet& operator=(const WStringSet& other);
    WStringSet& operator=(WStringSet&& other) noexcept;

    bool operator==(const WStringSet& other) const;
    bool operator!=(const WStringSet& other);

    // The rvalue forms move the text in only when it is appended.
    void AddWithUniquenessCheck(const UTF16String& text);
    void AddWithUniquenessCheck(UTF16String&& text);
    void AddWithoutUniquenessCheck(const UTF16String& text);
    void AddWithoutUniquenessCheck(UTF16String&& text);
    // Appends copies of all texts of other, duplicates included; appending a
    // list to itself doubles it.
    void Append(const WStringSet& other);

    UTF16String& At(size_t index);
    const UTF16String& At(size_t index) const;
    const UTF16String& operator[](size_t index) const;

    // Empties the list; the reserved room stays.
    void Clear();
    void Delete(size_t index);

    bool Find(const UTF16String& text) const;
    // Position of the first equal text; index is left as it was when absent.
    bool Find(const UTF16String& text, size_t& index) const;
    IsValueSpecifiedEnum Index(const UTF16String& text, size_t& index) const;

    bool IsEmpty() const;
    size_t Size() const;
    // Room for exactly n texts when n exceeds the current room; more than
    // 2^60 - 1 throws std::length_error("vector too long").
    void Reserve(size_t n);

    struct Impl;

private:
    Impl& Record();

    internal::ImplPtr<Impl> _impl;
};

// Lexicographic under UTF16String::operator<; a proper prefix is less.
ZEL_API bool operator<(const WStringSet& left, const WStringSet& right);

}  // namespace Zel
