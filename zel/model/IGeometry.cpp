/*
 * Makes a geometric object visible, unstyled and untransformed until a concrete kind overrides
 * these defaults.
 */
#include "zel/model/IGeometry.h"

namespace Zel {

IGeometry::~IGeometry() = default;

// Does not consult IsVisible, so hiding an object takes both overrides.
bool IGeometry::IsNetVisible() const
{
    return true;
}

IdSet IGeometry::Styles() const
{
    return IdSet();
}

IdSet IGeometry::NetStyles() const
{
    return IdSet();
}

IdSet IGeometry::Materials() const
{
    return IdSet();
}

const Matrix3d* IGeometry::Transform() const
{
    return nullptr;
}

bool IGeometry::IsVisible() const
{
    return true;
}

}  // namespace Zel
