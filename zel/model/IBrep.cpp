/*
 * Dispatches bodies to a visitor and supplies the default body type and the thread-safety answer
 * of IPSBrep.
 */
#include "zel/model/IBrep.h"
#include "zel/model/ObjectVisitor.h"

namespace Zel {

IBrep::~IBrep() = default;

// IPSBrep inherits this, so it too arrives as IBrep*.
void IBrep::AcceptVisitor(ObjectVisitor* visitor)
{
    if (visitor != nullptr) {
        visitor->Visit(this);
    }
}

IBrep::BrepTypeEnum IBrep::BrepType_ex() const
{
    return kBrepType_Unspecified;
}

IPSBrep::~IPSBrep() = default;

bool IPSBrep::IsThreadSafe() const
{
    return true;
}

}  // namespace Zel
