// A geometric set: a geometric object that groups other geometric objects
// (its members are made from IGeometry objects only).
#pragma once

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/model/IGeometry.h"

namespace Zel {

class ZEL_API IGeometricSet : public IGeometry {
public:
    IGeometricSet() = default;
    IGeometricSet(const IGeometricSet&) = default;
    IGeometricSet& operator=(const IGeometricSet&) = default;
    ~IGeometricSet() override;

    // Calls visitor->Visit(IGeometricSet*).
    void AcceptVisitor(ObjectVisitor* visitor) override;

    // Empty and visible, as for any geometric object.
    IdSet Styles() const override;
    bool IsVisible() const override;
    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
};

}  // namespace Zel
