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

}  // namespace Zel
