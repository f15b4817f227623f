// MeshUtil: planar polygons, given as an outer loop and holes over a vertex
// list, turned into triangles over the same vertex list. Plug-ins call it
// for polygons with more than three vertices or with holes, before they fill
// a mesh:
//
//   VertexIndexSet loops;      // 0 1 2 3 (outer), 4 5 6 7 (a hole)
//   VertexIndexSet sizes;      // 4, 4
//   VertexIndexSet triangles;  // appended to, three indices per triangle
//   if (!MeshUtil::TriangulatePolygon(vertices, loops, sizes,
//                                     IPolygonMesh::kPolygonMeshOrientation_Unspecified,
//                                     triangles)) { ... }  // rejected input
//
// Every triangle is wound like the outer loop. The polygon is projected into
// its own plane first; a single loop of four entries is split along the
// better diagonal, a single loop of three is its own triangle, a convex single
// loop is triangulated by constrained Delaunay and everything else by a
// contour triangulator that cuts the holes into the outer loop.
//
// Input is checked before anything is computed: every loop index must name a
// vertex, the loop sizes must add up to the number of loop indices (a hole of
// size zero is skipped), and every coordinate must be finite and at most
// 1e150 in magnitude (beyond it squared distances overflow). Input that fails
// gets false, and so does a polygon without area (fewer than three distinct
// points, all points on one line, parts whose areas cancel). Nothing is
// appended then.
//
// The triangulators' answer is checked too: the triangles must all be wound
// alike and their areas must add up to the polygon's (the outer loop's less
// the holes', within a billionth of the loops' total). The contour
// triangulator now and then fills a hole or leaves part of the polygon out,
// most often with several holes. Where VTK's triangles fail the check, or VTK
// answers none, the same projected loops go to the library's own ear
// clipper, and its triangles are taken when they pass the same check; VTK's
// triangles are kept wherever they pass. The ear clipper copes with collinear
// runs, repeated points, holes that touch the outer loop or each other at a
// vertex (or with a vertex on an edge) and rings that touch themselves. Holes are expected inside the
// outer loop and apart from each other, as a polygon's holes are; a polygon
// that neither covers is refused with false and nothing appended.
//
// Both operations may run on several threads at once. Each thread keeps
// its own VTK working objects from call to call (making them anew costs more
// than a small polygon's triangulation); nothing of one call shows in the next.
#pragma once

#include "zel/core/Export.h"
#include "zel/geometry/IPolygonMesh.h"
#include "zel/geometry/VertexIndexSet.h"
#include "zel/geometry/VertexSet.h"

namespace Zel {

class ZEL_API MeshUtil {
public:
    MeshUtil() = delete;

    // Appends the triangles of the polygon whose loops loopIndices lists one
    // after the other (outer loop first, each loop without repeating its first
    // entry), loopSizes[l] entries for loop l. True when the polygon was
    // triangulated; false, with nothing appended, when the input is rejected
    // or neither VTK's triangles nor the ear clipper's cover the polygon. The orientation does not
    // change the triangles: they follow the outer loop's winding whatever it
    // is. Throws NumericConverterException when a count does not fit 32 bits
    // or a loop size does not fit a signed 32-bit integer.
    static bool TriangulatePolygon(const VertexSet& vertices, const VertexIndexSet& loopIndices,
                                   const VertexIndexSet& loopSizes,
                                   IPolygonMesh::PolygonMeshOrientationEnum orientation,
                                   VertexIndexSet& triangles);

    // Takes every vertex of the list, in order, as one loop and answers
    // whether it runs counter-clockwise seen from the positive side of the
    // loop's dominant axis: the x, y or z axis along which the loop's Newell
    // normal has its largest component (the first of them on a tie). A loop
    // in the xy plane is thus judged as seen from +z, one in the yz plane from
    // +x. True, with isCcw set, when the list forms a loop with area (three or
    // more finite vertices, not all on one line); false, with isCcw left as it
    // was, otherwise.
    static bool IsPolygonCcw(const VertexSet& vertices, bool& isCcw);
};

}  // namespace Zel
