/*
 * Dispatches a group to its visitor overload, ignoring a null visitor, and reports no materials by
 * default.
 */
#include "zel/model/IGroup.h"
#include "zel/model/ObjectVisitor.h"

namespace Zel {

IGroup::~IGroup() = default;

void IGroup::AcceptVisitor(ObjectVisitor* visitor)
{
    if (visitor != nullptr) {
        visitor->Visit(this);
    }
}

IdSet IGroup::Materials() const
{
    return IdSet();
}

}  // namespace Zel
