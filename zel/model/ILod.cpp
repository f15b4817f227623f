/*
 * Dispatches a level of detail to its visitor, ignoring a null one.
 */
#include "zel/model/ILod.h"
#include "zel/model/ObjectVisitor.h"

namespace Zel {

ILod::~ILod() = default;

void ILod::AcceptVisitor(ObjectVisitor* visitor)
{
    if (visitor != nullptr) {
        visitor->Visit(this);
    }
}

}  // namespace Zel
