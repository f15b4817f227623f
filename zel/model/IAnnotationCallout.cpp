/*
 * Dispatches a callout to a visitor, ignoring a null one, and answers for a callout without plane,
 * text or materials.
 */
#include "zel/model/IAnnotationCallout.h"

#include "zel/model/ObjectVisitor.h"

namespace Zel {

IAnnotationCallout::~IAnnotationCallout() = default;

void IAnnotationCallout::AcceptVisitor(ObjectVisitor* visitor)
{
    if (visitor != nullptr) {
        visitor->Visit(this);
    }
}

// The id stays unwritten, so test the result before reading it.
IsValueSpecifiedEnum IAnnotationCallout::AnnotationPlane(UTF8String&) const
{
    return kIsValueSpecified_No;
}

IText* IAnnotationCallout::Text() const
{
    return nullptr;
}

IdSet IAnnotationCallout::Materials() const
{
    return IdSet();
}

}  // namespace Zel
