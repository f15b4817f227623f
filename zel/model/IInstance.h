// An instance: the placement of a component or a file below an assembly or a
// file. Every instance gives its transform; it has units and a visibility but
// is not a geometric object.
#pragma once

#include "zel/core/Export.h"
#include "zel/model/IObject.h"
#include "zel/model/ITransformable.h"
#include "zel/model/IUnit.h"
#include "zel/model/IVisible.h"

namespace Zel {

class ZEL_API IInstance : public ITransformable, public IObject, public IUnit, public IVisible {
public:
    IInstance() = default;
    IInstance(const IInstance&) = default;
    IInstance& operator=(const IInstance&) = default;

    // The placement of what the instance places; owned by the instance.
    const Matrix3d* Transform() const override = 0;
    ~IInstance() override;

    // Calls visitor->Visit(IInstance*).
    void AcceptVisitor(ObjectVisitor* visitor) override;
};

}  // namespace Zel
