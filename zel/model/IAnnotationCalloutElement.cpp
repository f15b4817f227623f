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

}  // namespace Zel
