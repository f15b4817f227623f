// An extension geometry: a geometric object that carries geometry of a
// source application beside its members (bodies, curves, points, meshes,
// work features and nested extension geometry).
#pragma once

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/model/IGeometry.h"

namespace Zel {

class ZEL_API IExtensionGeometry : public IGeometry {
public:
    IExtensionGeometry() = default;
    IExtensionGeometry(const IExtensionGeometry&) = default;
    IExtensionGeometry& operator=(const IExtensionGeometry&) = default;
    ~IExtensionGeometry() override;

    // Calls visitor->Visit(IExtensionGeometry*).
    void AcceptVisitor(ObjectVisitor* visitor) override;

    // Empty and visible, as for any geometric object.
    IdSet Styles() const override;
    bool IsVisible() const override;
    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
};

}  // namespace Zel
