// A work axis: a construction axis through its origin (Origin).
#pragma once

#include "zel/core/Export.h"
#include "zel/model/IWorkFeature.h"

namespace Zel {

class ZEL_API IWorkAxis : public IWorkFeature {
public:
    IWorkAxis() = default;
    IWorkAxis(const IWorkAxis&) = default;
    IWorkAxis& operator=(const IWorkAxis&) = default;
    ~IWorkAxis() override;

    // Calls visitor->Visit(IWorkAxis*).
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
};

}  // namespace Zel
