/*
 * Describes an empty faceted body by default: the counts are 0, so a caller that loops over
 * shells, faces and loops stops at once.
 */
#include "zel/model/IFacetedBrep.h"

namespace Zel {

IFacetedBrep::~IFacetedBrep() = default;

uint64_t IFacetedBrep::VertexCount() const
{
    return 0;
}

uint64_t IFacetedBrep::FaceCount() const
{
    return 0;
}

Position IFacetedBrep::VertexPointAt(uint64_t) const
{
    return Position();
}

uint64_t IFacetedBrep::ShellCount() const
{
    return 0;
}

uint64_t IFacetedBrep::ShellFaceCount(uint64_t) const
{
    return 0;
}

// The 0 is only a filler here: with a face count of 0, no index is valid to ask for.
uint64_t IFacetedBrep::ShellFaceAt(uint64_t, uint64_t) const
{
    return 0;
}

uint64_t IFacetedBrep::LoopCount(uint64_t, uint64_t) const
{
    return 0;
}

uint64_t IFacetedBrep::LoopVertexCount(uint64_t, uint64_t, uint64_t) const
{
    return 0;
}

uint64_t IFacetedBrep::LoopVertexAt(uint64_t, uint64_t, uint64_t, uint64_t) const
{
    return 0;
}

}  // namespace Zel
