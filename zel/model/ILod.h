// A level of detail: one of the alternative representations of a model.
#pragma once

#include "zel/core/Export.h"
#include "zel/model/IObject.h"

namespace Zel {

class ZEL_API ILod : public IObject {
public:
    ILod() = default;
    ILod(const ILod&) = default;
    ILod& operator=(const ILod&) = default;
    ~ILod() override;

    // Calls visitor->Visit(ILod*).
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual void Reserved1() = 0;
};

}  // namespace Zel
