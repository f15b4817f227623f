/*
 * Hands a plane to a visitor under its own static type and supplies defaults for the two optional
 * queries, which answer not specified and leave the caller's arguments unwritten.
 */
#include "zel/model/IWorkPlane.h"
#include "zel/model/ObjectVisitor.h"

namespace Zel {

IWorkPlane::~IWorkPlane() = default;

void IWorkPlane::AcceptVisitor(ObjectVisitor* visitor)
{
    if (visitor != nullptr) {
        visitor->Visit(this);
    }
}

IsValueSpecifiedEnum IWorkPlane::Reference(double&, double&, double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IWorkPlane::DisplayRange(double&, double&, double&, double&, double&, double&) const
{
    return kIsValueSpecified_No;
}

}  // namespace Zel
