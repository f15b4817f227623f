/*
 * Dispatches a curve to its visitor overload, ignoring a null visitor, and by default leaves the
 * PMI question unanswered.
 */
#include "zel/model/ICurve.h"
#include "zel/model/ObjectVisitor.h"

namespace Zel {

ICurve::~ICurve() = default;

void ICurve::AcceptVisitor(ObjectVisitor* visitor)
{
    if (visitor != nullptr) {
        visitor->Visit(this);
    }
}

IsValueSpecifiedEnum ICurve::IsGraphicPMI_ex(bool&) const
{
    return kIsValueSpecified_No;
}

}  // namespace Zel
