/*
 * Dispatches a generic object to the visitor overload for its kind; a null visitor is ignored.
 */
#include "zel/model/IGenericObject.h"
#include "zel/model/ObjectVisitor.h"

namespace Zel {

IGenericObject::~IGenericObject() = default;

void IGenericObject::AcceptVisitor(ObjectVisitor* visitor)
{
    if (visitor != nullptr) {
        visitor->Visit(this);
    }
}

}  // namespace Zel
