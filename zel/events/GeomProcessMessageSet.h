// An ordered list of kernel findings, duplicates allowed, as a
// KirmConversionEvent carries it.
//
//   GeomProcessMessageSet messages;
//   messages.Add(finding);
//   messages.Append(moreFindings);     // in their order, after the others
//   for (size_t i = 0; i < messages.Size(); ++i) { use(messages[i]); }
//
// Copies are deep. A moved-from set answers IsEmpty with true and may
// otherwise only be destroyed or assigned to.
#pragma once

#include <cstddef>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/events/GeomProcessMessage.h"

namespace Zel {

class ZEL_API GeomProcessMessageSet {
public:
    GeomProcessMessageSet();
    GeomProcessMessageSet(const GeomProcessMessageSet& other);
    GeomProcessMessageSet(GeomProcessMessageSet&& other) noexcept;
    GeomProcessMessageSet& operator=(const GeomProcessMessageSet& other);
    GeomProcessMessageSet& operator=(GeomProcessMessageSet&& other) noexcept;
    ~GeomProcessMessageSet();

    void Add(const GeomProcessMessage& message);
    // Appends copies of the messages of `other`; `other` may be this set.
    void Append(const GeomProcessMessageSet& other);
    // Throws std::out_of_range "invalid vector subscript" for an index not
    // below Size().
    const GeomProcessMessage& At(size_t index) const;
    // Unchecked: `index` must be below Size().
    const GeomProcessMessage& operator[](size_t index) const;
    void Clear();
    // Later messages move up by one; an index not below Size() is ignored.
    void Delete(size_t index);
    bool IsEmpty() const;
    size_t Size() const;

private:
    friend struct internal::EventRecordAccess;
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
