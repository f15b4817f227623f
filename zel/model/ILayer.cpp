/*
 * Hands a layer to the visitor overload chosen by its static type, ignoring null.
 */
#include "zel/model/ILayer.h"
#include "zel/model/ObjectVisitor.h"

namespace Zel {

ILayer::~ILayer() = default;

void ILayer::AcceptVisitor(ObjectVisitor* visitor)
{
    if (visitor != nullptr) {
        visitor->Visit(this);
    }
}

}  // namespace Zel
