/*
 * Dispatches a feature override to a visitor as its own kind; a null visitor is ignored.
 */
#include "zel/model/IAssemblyFeatureOverride.h"
#include "zel/model/ObjectVisitor.h"

namespace Zel {

IAssemblyFeatureOverride::~IAssemblyFeatureOverride() = default;

void IAssemblyFeatureOverride::AcceptVisitor(ObjectVisitor* visitor)
{
    if (visitor != nullptr) {
        visitor->Visit(this);
    }
}

}  // namespace Zel
