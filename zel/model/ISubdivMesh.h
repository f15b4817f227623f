// A subdivision mesh: a polygon mesh that is the control cage of a
// subdivision surface, with its subdivision level and crease weights. It is
// visited and consumed as an IPolygonMesh; made only by derived classes and
// never copied.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/geometry/IPolygonMesh.h"

namespace Zel {

class ZEL_API ISubdivMesh : public IPolygonMesh {
public:
    ISubdivMesh(const ISubdivMesh&) = delete;
    ISubdivMesh& operator=(const ISubdivMesh&) = delete;
    ~ISubdivMesh() override;

    virtual uint32_t SubdivisionLevel() const;
    // What the two indices select is agreed between producer and consumer;
    // the library passes them through.
    virtual IsValueSpecifiedEnum VertexCreaseWeightAt(uint32_t first, uint32_t second, double& weight) const;
    virtual IsValueSpecifiedEnum EdgeCreaseWeightAt(uint32_t first, uint32_t second, double& weight) const;

protected:
    ISubdivMesh() = default;
};

}  // namespace Zel
