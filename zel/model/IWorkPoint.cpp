/*
 * Hands a point to a visitor as an IWorkPoint; a null visitor is ignored.
 */
#include "zel/model/IWorkPoint.h"
#include "zel/model/ObjectVisitor.h"

namespace Zel {

IWorkPoint::~IWorkPoint() = default;

void IWorkPoint::AcceptVisitor(ObjectVisitor* visitor)
{
    if (visitor != nullptr) {
        visitor->Visit(this);
    }
}

}  // namespace Zel
