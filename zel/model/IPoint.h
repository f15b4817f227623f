// A point object: a stand-alone point of a model or of an annotation.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/geometry/Position.h"
#include "zel/model/IGeometry.h"

namespace Zel {

class ZEL_API IPoint : public IGeometry {
public:
    IPoint() = default;
    IPoint(const IPoint&) = default;
    IPoint& operator=(const IPoint&) = default;
    ~IPoint() override;

    // Calls visitor->Visit(IPoint*).
    void AcceptVisitor(ObjectVisitor* visitor) override;

    // Where the point lies, in the object's coordinates.
    virtual Zel::Position Position() const = 0;
    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
    // Whether the point is graphic product manufacturing information.
    virtual IsValueSpecifiedEnum IsGraphicPMI_ex(bool& isPMI) const;
};

}  // namespace Zel
