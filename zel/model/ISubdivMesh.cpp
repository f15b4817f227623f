/*
 * Answers for a mesh that states no subdivision: level 0 and no crease weights, with the caller's
 * weight left unwritten.
 */
#include "zel/model/ISubdivMesh.h"

namespace Zel {

ISubdivMesh::~ISubdivMesh() = default;

uint32_t ISubdivMesh::SubdivisionLevel() const
{
    return 0;
}

IsValueSpecifiedEnum ISubdivMesh::VertexCreaseWeightAt(uint32_t, uint32_t, double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum ISubdivMesh::EdgeCreaseWeightAt(uint32_t, uint32_t, double&) const
{
    return kIsValueSpecified_No;
}

}  // namespace Zel
