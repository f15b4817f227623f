// A work plane: a construction plane given by its origin (Origin), its normal
// and optionally a reference direction in the plane and a displayed extent.
// A plane's coordinate transform is built from these.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/model/IWorkFeature.h"

namespace Zel {

class ZEL_API IWorkPlane : public IWorkFeature {
public:
    IWorkPlane() = default;
    IWorkPlane(const IWorkPlane&) = default;
    IWorkPlane& operator=(const IWorkPlane&) = default;
    ~IWorkPlane() override;

    // Calls visitor->Visit(IWorkPlane*).
    void AcceptVisitor(ObjectVisitor* visitor) override;

    // Writes the plane's normal, of any length.
    virtual void NormalVector(double& x, double& y, double& z) const = 0;
    // The reference (local x) direction in the plane.
    virtual IsValueSpecifiedEnum Reference(double& x, double& y, double& z) const;
    // Two corners of the displayed extent.
    virtual IsValueSpecifiedEnum DisplayRange(double& x1, double& y1, double& z1, double& x2,
                                              double& y2, double& z2) const;
};

}  // namespace Zel
