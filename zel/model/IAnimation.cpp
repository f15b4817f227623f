/*
 * Supplies what an animation does unless overridden: it dispatches to a visitor, and its optional
 * queries report no value and leave the out-parameter unwritten.
 */
#include "zel/model/IAnimation.h"
#include "zel/model/ObjectVisitor.h"

namespace Zel {

IAnimation::~IAnimation() = default;

void IAnimation::AcceptVisitor(ObjectVisitor* visitor)
{
    if (visitor != nullptr) {
        visitor->Visit(this);
    }
}

IsValueSpecifiedEnum IAnimation::DefaultFrame(double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IAnimation::InterpolationType(InterpolationTypeEnum&) const
{
    return kIsValueSpecified_No;
}

IKeyframeAnimation::~IKeyframeAnimation() = default;

}  // namespace Zel
