// The grouping of the geometric object kinds: bodies, curves, points, point
// clouds, sketches, polygon meshes, work features and the geometric sets.
//
// A geometric object has a placement (ITransformable), units (IUnit) and a
// visibility (IVisible) besides being an IObject, and states the tolerances
// its geometry was made with. IGeometry has no AcceptVisitor of its own: each
// geometric kind is visited as itself.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/model/IObject.h"
#include "zel/model/ITransformable.h"
#include "zel/model/IUnit.h"
#include "zel/model/IVisible.h"

namespace Zel {

class ZEL_API IGeometry : public IObject, public ITransformable, public IUnit, public IVisible {
public:
    IGeometry() = default;
    IGeometry(const IGeometry&) = default;
    IGeometry& operator=(const IGeometry&) = default;
    ~IGeometry() override;

    virtual double AngularTolerance() const = 0;
    virtual double LinearTolerance() const = 0;
    virtual double ParamTolerance() const = 0;
    // Visibility and styles once the owners along the occurrence path are
    // taken into account.
    virtual bool IsNetVisible() const;
    // Render-style and material ids set on the object itself.
    virtual IdSet Styles() const;
    virtual IdSet NetStyles() const;
    virtual IdSet Materials() const;

    // No transform of its own (identity), visible.
    const Matrix3d* Transform() const override;
    bool IsVisible() const override;
};

}  // namespace Zel
