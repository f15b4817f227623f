// The grouping of the components that a file defines: assemblies and parts.
//
// A component carries its own styles, materials and configurations, the
// attribute sets of the objects that belong to it and its units. IComponent
// has no AcceptVisitor of its own: an assembly is visited as IAssembly, a part
// as IPart.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"
#include "zel/model/IAttributeSets.h"
#include "zel/model/IObject.h"
#include "zel/model/IUnit.h"

namespace Zel {

class ZEL_API IComponent : public IObject, public IAttributeSets, public IUnit {
public:
    IComponent() = default;
    IComponent(const IComponent&) = default;
    IComponent& operator=(const IComponent&) = default;
    ~IComponent() override;

    virtual void Reserved1() = 0;
    virtual IdSet Styles() const;
    // Passed through to consumers; the library does not read it.
    virtual bool IsSingleUnderRoot_ex() const;
    // Ids of the component's configurations (IConfig).
    virtual IdSet ConfigSet() const;
    virtual IsValueSpecifiedEnum DefaultConfigId(UTF8String& id) const;
    virtual IdSet Materials() const;
};

}  // namespace Zel
