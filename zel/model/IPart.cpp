/*
 * Hands a part to a visitor as an IPart, skipping a null visitor.
 */
#include "zel/model/IPart.h"
#include "zel/model/ObjectVisitor.h"

namespace Zel {

IPart::~IPart() = default;

void IPart::AcceptVisitor(ObjectVisitor* visitor)
{
    if (visitor != nullptr) {
        visitor->Visit(this);
    }
}

}  // namespace Zel
