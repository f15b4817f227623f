/*
 * Dispatches an extension geometry to its visitor overload and takes its style and visibility
 * defaults from IGeometry.
 */
#include "zel/model/IExtensionGeometry.h"
#include "zel/model/ObjectVisitor.h"

namespace Zel {

IExtensionGeometry::~IExtensionGeometry() = default;

void IExtensionGeometry::AcceptVisitor(ObjectVisitor* visitor)
{
    if (visitor != nullptr) {
        visitor->Visit(this);
    }
}

// The qualified call bypasses virtual dispatch; unqualified, it would call itself without end.
IdSet IExtensionGeometry::Styles() const
{
    return IGeometry::Styles();
}

bool IExtensionGeometry::IsVisible() const
{
    return IGeometry::IsVisible();
}

}  // namespace Zel
