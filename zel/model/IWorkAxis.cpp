/*
 * Hands a work axis to the visitor's overload for its kind; a null visitor is ignored.
 */
#include "zel/model/IWorkAxis.h"
#include "zel/model/ObjectVisitor.h"

namespace Zel {

IWorkAxis::~IWorkAxis() = default;

void IWorkAxis::AcceptVisitor(ObjectVisitor* visitor)
{
    if (visitor != nullptr) {
        visitor->Visit(this);
    }
}

}  // namespace Zel
