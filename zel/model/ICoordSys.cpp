/*
 * Dispatches a coordinate system to the visitor overload for its kind; a null visitor is ignored.
 */
#include "zel/model/ICoordSys.h"
#include "zel/model/ObjectVisitor.h"

namespace Zel {

ICoordSys::~ICoordSys() = default;

void ICoordSys::AcceptVisitor(ObjectVisitor* visitor)
{
    if (visitor != nullptr) {
        visitor->Visit(this);
    }
}

}  // namespace Zel
