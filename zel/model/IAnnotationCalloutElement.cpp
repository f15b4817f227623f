/*
 * Dispatches a callout element to a visitor, ignoring a null one, and gives it no styles unless
 * overridden.
 */
#include "zel/model/IAnnotationCalloutElement.h"

#include "zel/model/ObjectVisitor.h"

namespace Zel {

IAnnotationCalloutElement::~IAnnotationCalloutElement() = default;

void IAnnotationCalloutElement::AcceptVisitor(ObjectVisitor* visitor)
{
    if (visitor != nullptr) {
        visitor->Visit(this);
    }
}

IdSet IAnnotationCalloutElement::Styles() const
{
    return IdSet();
}

}  // namespace Zel
