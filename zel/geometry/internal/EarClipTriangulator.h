// The library's own triangulator of planar polygons with holes, on which the
// planar triangulation falls back where VTK's triangles do not cover a
// polygon. Internal to the library; exported only so that its tests and
// benchmarks reach it.
//
//   std::vector<internal::PlanePoint> points = ...;              // one per loop entry
//   std::vector<internal::LoopRange> loops = {{0, 64}, {64, 16}};  // outer loop first
//   std::vector<uint32_t> triangles;                             // positions in points
//   if (!internal::EarClipTriangulate(points, loops, triangles)) { ... }
//
// Each hole is cut into the outer loop by a bridge, holes taken in order of
// their rightmost vertex (the rightmost first), each bridged to a vertex of
// the outer loop or of a hole already cut in that it can see. Ears are then
// clipped from the one ring; its vertices are kept in a uniform grid sized
// by their number, so that an ear is tested against its neighbourhood only
// and a polygon of n vertices costs about n log n.
//
// It copes with what real outlines hold: collinear runs, repeated points
// (consecutive entries with equal coordinates), holes that touch the outer
// loop or each other at a vertex, at several at once or with a vertex on an
// edge, and rings that touch themselves. Vertices with equal coordinates
// count as one point wherever they meet an ear; a vertex within a rounding
// (a ten-billionth of the polygon's extent) of another loop's edge counts as
// on it. Where holes touch at two points the ring comes apart there once
// the water between them is clipped, and each part is clipped on its own;
// where clipping finds no ear, the ring is split at a point it passes twice
// or along a diagonal between two vertices that see each other.
//
// Holes must lie inside the outer loop and apart from each other; the result
// is not checked here. Callers check that the triangles cover the polygon.
#pragma once

#include <cstdint>
#include <vector>

#include "zel/core/Export.h"

namespace Zel::internal {

// A point in the polygon's plane.
struct PlanePoint {
    double x;
    double y;
};

// A loop of a point list: where its entries start and how many there are.
struct LoopRange {
    uint32_t offset;
    uint32_t size;
};

// Appends the triangles of the polygon whose loops (the outer one first)
// name runs of points, three positions into points per triangle, each
// triangle wound like the outer loop. Holes of fewer than three entries or
// without area are left out. The loops must lie within points. False when
// the outer loop has no area or the polygon could not be taken apart (a hole
// outside the outer loop, crossing edges); what was appended then is partial.
ZEL_API bool EarClipTriangulate(const std::vector<PlanePoint>& points, const std::vector<LoopRange>& loops,
                        std::vector<uint32_t>& triangles);

}  // namespace Zel::internal
