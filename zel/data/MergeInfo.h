// A merge record of a body: one merging entity (the merger) and the entities
// merged into it (the mergees), each named by an id and a user-visible name.
//
//   MergeInfo info;
//   info.SetMerger("F7", u"Face 7");
//   info.AddMergee("F8", u"Face 8");
//   info.AddMergee("F9", u"Face 9");
//   info.RemoveMergeeAt(0);          // true: "F9" is mergee 0 now
//   info.MergeeAt(1, id, name);      // false: id and name left as they were
//
// A copy is deep. A moved-from MergeInfo holds nothing and may only be
// destroyed or assigned to.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ZEL_API MergeInfo {
public:
    MergeInfo();
    MergeInfo(const MergeInfo& other);
    MergeInfo(MergeInfo&& other) noexcept;
    MergeInfo& operator=(const MergeInfo& other);
    MergeInfo& operator=(MergeInfo&& other) noexcept;
    virtual ~MergeInfo();

    void SetMerger(const UTF8String& id, const UTF16String& name);
    void SetMerger(UTF8String&& id, UTF16String&& name);
    void Merger(UTF8String& id, UTF16String& name) const;

    void AddMergee(const UTF8String& id, const UTF16String& name);
    void AddMergee(UTF8String&& id, UTF16String&& name);
    uint64_t MergeesCount();
    // The accessors below answer false for an index at or past the count and
    // then change nothing.
    bool MergeeAt(uint64_t index, UTF8String& id, UTF16String& name) const;
    bool SetMergeeAt(uint64_t index, const UTF8String& id, const UTF16String& name);
    bool SetMergeeAt(uint64_t index, UTF8String&& id, UTF16String&& name);
    // The later mergees move up one place.
    bool RemoveMergeeAt(uint64_t index);
    // The merger stays.
    void RemoveAllMergees();

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
