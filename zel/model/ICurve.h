// A curve object: a stand-alone wire, sketch curve or graphic annotation
// curve, whose geometry a consumer reads through CurveData. It may style its
// edges one by one (ISubEntityStyles).
#pragma once

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/model/IGeometry.h"
#include "zel/model/ISubEntityStyles.h"

namespace Zel {

class ICurveData;

class ZEL_API ICurve : public IGeometry, public ISubEntityStyles {
public:
    ICurve() = default;
    ICurve(const ICurve&) = default;
    ICurve& operator=(const ICurve&) = default;
    ~ICurve() override;

    // Calls visitor->Visit(ICurve*).
    void AcceptVisitor(ObjectVisitor* visitor) override;

    // The curve's geometry, owned by the object; null when it has none.
    virtual ICurveData* CurveData() const = 0;
    virtual void Reserved1() = 0;
    // Whether the curve is graphic product manufacturing information.
    virtual IsValueSpecifiedEnum IsGraphicPMI_ex(bool& isPMI) const;
};

}  // namespace Zel
