/*
 * Routes a sketch to the visitor's overload for sketches; a null visitor is ignored.
 */
#include "zel/model/ISketch.h"
#include "zel/model/ObjectVisitor.h"

namespace Zel {

ISketch::~ISketch() = default;

void ISketch::AcceptVisitor(ObjectVisitor* visitor)
{
    if (visitor != nullptr) {
        visitor->Visit(this);
    }
}

}  // namespace Zel
