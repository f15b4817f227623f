/*
 * Dispatches a point to the visitor's IPoint overload and leaves the graphic PMI flag unspecified
 * by default.
 */
#include "zel/model/IPoint.h"
#include "zel/model/ObjectVisitor.h"

namespace Zel {

IPoint::~IPoint() = default;

void IPoint::AcceptVisitor(ObjectVisitor* visitor)
{
    if (visitor != nullptr) {
        visitor->Visit(this);
    }
}

IsValueSpecifiedEnum IPoint::IsGraphicPMI_ex(bool&) const
{
    return kIsValueSpecified_No;
}

}  // namespace Zel
