// What the value and property classes share inside the library: the number
// format of their texts, the visitor dispatch and the owning member lists.
// Internal; not exported.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "zel/core/internal/ListChecks.h"
#include "zel/core/StringUtil.h"
#include "zel/core/UTFString.h"
#include "zel/model/internal/VisitorDispatch.h"  // DispatchTo: a null visitor is ignored
#include "zel/properties/ValueVisitor.h"

namespace Zel::internal {

// Six decimals, no exponent, "." as the separator: "%.6f" of the classic
// locale. Value texts go into change keys, so they never follow the process
// or thread locale.
inline UTF8String SixDecimals(double value)
{
    return StringUtil::FromDoubleClassic(value, 6);
}

// A list that owns its members.
template <class Member>
using OwnedList = std::vector<std::unique_ptr<Member>>;

// Appends member and takes it over; null is ignored. The room is made
// before the member is taken, so when the list cannot grow the member is
// still the caller's.
template <class Member>
void AppendOwned(OwnedList<Member>& list, Member* member)
{
    if (member == nullptr) {
        return;
    }
    if (list.size() == list.capacity()) {
        list.reserve(list.empty() ? 4 : list.size() * 2);
    }
    list.emplace_back(member);
}

template <class Member>
Member* OwnedAt(const OwnedList<Member>& list, size_t index)
{
    CheckSubscript(index, list.size());
    return list[index].get();
}

}  // namespace Zel::internal
