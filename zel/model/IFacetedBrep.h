// The faceted-body mix-in: a body implementation may add it to expose a
// faceted body as indexed lists besides its topology.
//
// Faces belong to shells, loops to faces, and loops list vertex indices that
// VertexPointAt resolves:
//
//   for (uint64_t s = 0; s < faceted->ShellCount(); ++s)
//       for (uint64_t i = 0; i < faceted->ShellFaceCount(s); ++i) {
//           const uint64_t face = faceted->ShellFaceAt(s, i);
//           for (uint64_t l = 0; l < faceted->LoopCount(s, face); ++l)
//               for (uint64_t v = 0; v < faceted->LoopVertexCount(s, face, l); ++v)
//                   Position p = faceted->VertexPointAt(faceted->LoopVertexAt(s, face, l, v));
//       }
//
// Every count and index answers 0 by default and VertexPointAt the origin.
// Reached from a body by cross-casting; never deleted through this interface.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/geometry/Position.h"

namespace Zel {

class ZEL_API IFacetedBrep {
public:
    IFacetedBrep(const IFacetedBrep&) = delete;
    IFacetedBrep& operator=(const IFacetedBrep&) = delete;

    virtual uint64_t VertexCount() const;
    virtual uint64_t FaceCount() const;
    virtual Position VertexPointAt(uint64_t vertex) const;
    virtual uint64_t ShellCount() const;
    virtual uint64_t ShellFaceCount(uint64_t shell) const;
    // A face index.
    virtual uint64_t ShellFaceAt(uint64_t shell, uint64_t index) const;
    virtual uint64_t LoopCount(uint64_t shell, uint64_t face) const;
    virtual uint64_t LoopVertexCount(uint64_t shell, uint64_t face, uint64_t loop) const;
    // A vertex index, resolved with VertexPointAt.
    virtual uint64_t LoopVertexAt(uint64_t shell, uint64_t face, uint64_t loop, uint64_t index) const;

protected:
    IFacetedBrep() = default;
    virtual ~IFacetedBrep();
};

}  // namespace Zel
