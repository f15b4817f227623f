// Mix-in of the objects that carry a placement of their own. An object is
// never deleted through this interface; delete it through its kind or IObject.
#pragma once

#include "zel/core/Export.h"

namespace Zel {

class Matrix3d;

class ZEL_API ITransformable {
public:
    ITransformable() = default;
    ITransformable(const ITransformable&) = default;
    ITransformable& operator=(const ITransformable&) = default;

    // The object's transform, owned by the object; null stands for the
    // identity.
    virtual const Matrix3d* Transform() const = 0;

protected:
    virtual ~ITransformable();
};

}  // namespace Zel
