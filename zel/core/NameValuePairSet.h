// Name/value pair sets: ordered lists of pairs of text that carry loosely
// structured information across the interface (event logs, usage-analytics
// keys, optional host information).
//
// A set is a list, not a dictionary: pairs keep the order in which they were
// added, a name may occur any number of times, and readers walk the pairs by
// index:
//
//   NameValuePairSetW pairs;
//   pairs.Add(u"a", u"1");
//   pairs.Add(u"a", u"2");           // appended all the same
//   UTF16String name, value;
//   pairs.At(1, name, value);        // "a", "2"
//
// NameValuePairSet holds UTF-8 text and NameValuePairSetW UTF-16 text; both
// have the same operations. Copies are deep; a move is a copy. A set is filled
// and read by one thread at a time.
#pragma once

#include <cstddef>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ZEL_API NameValuePairSet {
public:
    NameValuePairSet();
    NameValuePairSet(const NameValuePairSet& other);
    ~NameValuePairSet();

    NameValuePairSet& operator=(const NameValuePairSet& other);

    void Add(const UTF8String& name, const UTF8String& value);
    // Throws std::out_of_range "invalid vector subscript" for an index not
    // below Size(), and then leaves name and value as they were.
    void At(size_t index, UTF8String& name, UTF8String& value) const;
    // An index not below Size() is ignored.
    void Delete(size_t index);
    void Clear();
    bool IsEmpty() const;
    size_t Size() const;

    // Same pairs in the same order. Const, so that C++20 callers can compare
    // without the reversed-operand ambiguity of a non-const operator==.
    bool operator==(const NameValuePairSet& other) const;
    bool operator!=(const NameValuePairSet& other);

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

class ZEL_API NameValuePairSetW {
public:
    NameValuePairSetW();
    NameValuePairSetW(const NameValuePairSetW& other);
    ~NameValuePairSetW();

    NameValuePairSetW& operator=(const NameValuePairSetW& other);

    void Add(const UTF16String& name, const UTF16String& value);
    // Throws std::out_of_range "invalid vector subscript" for an index not
    // below Size(), and then leaves name and value as they were.
    void At(size_t index, UTF16String& name, UTF16String& value) const;
    // An index not below Size() is ignored.
    void Delete(size_t index);
    void Clear();
    bool IsEmpty() const;
    size_t Size() const;

    // Same pairs in the same order; const as above.
    bool operator==(const NameValuePairSetW& other) const;
    bool operator!=(const NameValuePairSetW& other);

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
