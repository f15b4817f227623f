// ParameterTypeIdSet: an ordered list of parameter type ids (unit and
// parameter types of a project context).
//
// It is an IdSet in everything but its type, so that a list of parameter
// types cannot be passed where a list of object ids is expected (or back):
//
//   ParameterTypeIdSet units;
//   units.AddWithUniquenessCheck("halvorne.unit.unit:meter-1.0.0");
//   units.Size();   // 1
//
// Every member behaves exactly as the IdSet member of the same name, with the
// same texts, errors and edge cases (see IdSet.h). A list that has been moved
// from may be destroyed or assigned to; the other members treat it as empty.
#pragma once

#include <cstddef>

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ZEL_API ParameterTypeIdSet {
public:
    ParameterTypeIdSet();
    ParameterTypeIdSet(const ParameterTypeIdSet& other);
    ParameterTypeIdSet(ParameterTypeIdSet&& other) noexcept;
    ~ParameterTypeIdSet();

    ParameterTypeIdSet& operator=(const ParameterTypeIdSet& other);
    ParameterTypeIdSet& operator=(ParameterTypeIdSet&& other) noexcept;

    bool operator==(const ParameterTypeIdSet& other) const;
    bool operator!=(const ParameterTypeIdSet& other);

    void AddWithUniquenessCheck(const UTF8String& id);
    void AddWithUniquenessCheck(UTF8String&& id);
    void AddWithoutUniquenessCheck(const UTF8String& id);
    void AddWithoutUniquenessCheck(UTF8String&& id);
    void AddAfter(const UTF8String& anchor, const UTF8String& id);
    void Append(const ParameterTypeIdSet& other);
    void AppendAfter(const UTF8String& anchor, const ParameterTypeIdSet& other);

    UTF8String& At(size_t index);
    const UTF8String& At(size_t index) const;
    const UTF8String& operator[](size_t index) const;

    void Clear();
    void Delete(size_t index);

    bool Find(const UTF8String& id) const;
    bool Find(const UTF8String& id, size_t& index) const;
    IsValueSpecifiedEnum Index(const UTF8String& id, size_t& index);

    bool IsEmpty() const;
    void Reserve(size_t n);
    size_t Size() const;

private:
    friend ZEL_API bool operator<(const ParameterTypeIdSet& left, const ParameterTypeIdSet& right);

    // The ids, their order and their hash index: one record, as in an IdSet.
    IdSet m_ids;
};

ZEL_API bool operator<(const ParameterTypeIdSet& left, const ParameterTypeIdSet& right);

}  // namespace Zel
