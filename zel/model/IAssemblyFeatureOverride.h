// An assembly feature override: a feature of an assembly (a cut, a hole)
// that acts on bodies or meshes of the components below it.
#pragma once

#include "zel/core/Export.h"
#include "zel/model/IObject.h"
#include "zel/model/IVisible.h"

namespace Zel {

class ZEL_API IAssemblyFeatureOverride : public IObject, public IVisible {
public:
    IAssemblyFeatureOverride() = default;
    IAssemblyFeatureOverride(const IAssemblyFeatureOverride&) = default;
    IAssemblyFeatureOverride& operator=(const IAssemblyFeatureOverride&) = default;
    ~IAssemblyFeatureOverride() override;

    // Calls visitor->Visit(IAssemblyFeatureOverride*).
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
    virtual void Reserved3() = 0;
    // Every feature override states its visibility.
    bool IsVisible() const override = 0;
};

}  // namespace Zel
