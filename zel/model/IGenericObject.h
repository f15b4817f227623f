// A generic object: an object of the source that fits no other kind and is
// passed on with its id, label, properties and domain data only.
#pragma once

#include "zel/core/Export.h"
#include "zel/model/IObject.h"

namespace Zel {

class ZEL_API IGenericObject : public IObject {
public:
    IGenericObject() = default;
    IGenericObject(const IGenericObject&) = default;
    IGenericObject& operator=(const IGenericObject&) = default;
    ~IGenericObject() override;

    // Calls visitor->Visit(IGenericObject*).
    void AcceptVisitor(ObjectVisitor* visitor) override;
};

}  // namespace Zel
