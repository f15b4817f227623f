// The grouping of the work features: construction planes, axes, points and
// coordinate systems. IWorkFeature has no AcceptVisitor of its own: each work
// feature is visited as its own kind.
#pragma once

#include "zel/core/Export.h"
#include "zel/model/IGeometry.h"

namespace Zel {

class ZEL_API IWorkFeature : public IGeometry {
public:
    IWorkFeature() = default;
    IWorkFeature(const IWorkFeature&) = default;
    IWorkFeature& operator=(const IWorkFeature&) = default;
    ~IWorkFeature() override;

    // Writes the feature's location; for a work plane, the plane's origin.
    virtual void Origin(double& x, double& y, double& z) const = 0;
};

}  // namespace Zel
