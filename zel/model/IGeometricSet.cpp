/*
 * Dispatches a geometric set to its visitor overload and forwards its style and visibility
 * defaults to IGeometry.
 */
#include "zel/model/IGeometricSet.h"
#include "zel/model/ObjectVisitor.h"

namespace Zel {

IGeometricSet::~IGeometricSet() = default;

void IGeometricSet::AcceptVisitor(ObjectVisitor* visitor)
{
    if (visitor != nullptr) {
        visitor->Visit(this);
    }
}

// Must stay qualified with IGeometry, or it would recurse.
IdSet IGeometricSet::Styles() const
{
    return IGeometry::Styles();
}

bool IGeometricSet::IsVisible() const
{
    return IGeometry::IsVisible();
}

}  // namespace Zel
