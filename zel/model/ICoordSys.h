// A coordinate system: a construction frame at its origin (Origin).
#pragma once

#include "zel/core/Export.h"
#include "zel/model/IWorkFeature.h"

namespace Zel {

class ZEL_API ICoordSys : public IWorkFeature {
public:
    ICoordSys() = default;
    ICoordSys(const ICoordSys&) = default;
    ICoordSys& operator=(const ICoordSys&) = default;
    ~ICoordSys() override;

    // Calls visitor->Visit(ICoordSys*).
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
};

}  // namespace Zel
