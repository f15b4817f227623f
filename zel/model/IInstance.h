// An instance: the placement of a component or a file below an assembly or a
// file. Every instance gives its transform and what it places; it has units,
// a visibility, styles and materials but is not a geometric object.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/TypesafeId.h"
#include "zel/core/UTFString.h"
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

    // The id of the component or file that the instance places.
    virtual InstanceChildId InstanceChild() = 0;
    // The configuration of the placed component that the instance uses.
    virtual IsValueSpecifiedEnum InstanceChildConfigId(UTF8String& id) const;
    // Visibility and styles once the owners along the occurrence path are
    // taken into account.
    virtual bool IsNetVisible() const;
    virtual IdSet Styles() const;
    virtual IdSet NetStyles() const;
    virtual IdSet Materials() const;

    // Calls visitor->Visit(IInstance*).
    void AcceptVisitor(ObjectVisitor* visitor) override;

    bool IsVisible() const override;
};

}  // namespace Zel
