// A subdivision mesh: a polygon mesh that is the control cage of a
// subdivision surface. It is visited and consumed as an IPolygonMesh; made
// only by derived classes and never copied.
#pragma once

#include "zel/core/Export.h"
#include "zel/geometry/IPolygonMesh.h"

namespace Zel {

class ZEL_API ISubdivMesh : public IPolygonMesh {
public:
    ISubdivMesh(const ISubdivMesh&) = delete;
    ISubdivMesh& operator=(const ISubdivMesh&) = delete;
    ~ISubdivMesh() override;

protected:
    ISubdivMesh() = default;
};

}  // namespace Zel
