// The polygon-mesh object kind: faceted geometry handed from a producer to a
// consumer as vertices and polygons that index them. A mesh is a geometric
// object (IGeometry) and is visited as IPolygonMesh, as are the interfaces
// derived from it (ISubdivMesh) and the library's mesh classes.
#pragma once

#include "zel/core/Export.h"
#include "zel/model/IGeometry.h"

namespace Zel {

class ZEL_API IPolygonMesh : public IGeometry {
public:
    ~IPolygonMesh() override;

    // Calls visitor->Visit(IPolygonMesh*).
    void AcceptVisitor(ObjectVisitor* visitor) override;

protected:
    IPolygonMesh() = default;
    IPolygonMesh(const IPolygonMesh&) = default;
    IPolygonMesh& operator=(const IPolygonMesh&) = default;
};

}  // namespace Zel
