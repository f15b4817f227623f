// A work point: a construction point at its origin (Origin).
#pragma once

#include "zel/core/Export.h"
#include "zel/model/IWorkFeature.h"

namespace Zel {

class ZEL_API IWorkPoint : public IWorkFeature {
public:
    IWorkPoint() = default;
    IWorkPoint(const IWorkPoint&) = default;
    IWorkPoint& operator=(const IWorkPoint&) = default;
    ~IWorkPoint() override;

    // Calls visitor->Visit(IWorkPoint*).
    void AcceptVisitor(ObjectVisitor* visitor) override;
};

}  // namespace Zel
