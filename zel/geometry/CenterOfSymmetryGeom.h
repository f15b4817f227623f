// The plane of symmetry of two parallel planes: where a thin wall's two
// faces meet halfway.
//
//   Position c;
//   Vector n;
//   CenterOfSymmetryGeom::CenterPlaneOfParallelPlanes(
//       Position(0, 0, 0), Vector(0, 0, 1), Position(0, 0, 4), Vector(0, 0, -1), c, n);
//   // 1: c is (0, 0, 2), n is (0, 0, 1)
#pragma once

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/geometry/Position.h"
#include "zel/geometry/Vector.h"

namespace Zel {

class ZEL_API CenterOfSymmetryGeom {
 public:
  CenterOfSymmetryGeom() = delete;
  // A class of static functions: assigning one does nothing.
  CenterOfSymmetryGeom& operator=(const CenterOfSymmetryGeom&) { return *this; }
  CenterOfSymmetryGeom& operator=(CenterOfSymmetryGeom&&) noexcept { return *this; }

  // The plane halfway between the plane through pointA with normalA and the
  // plane through pointB with normalB: its point is the midpoint of pointA and
  // pointB, its normal the mean of the normals, turned to point along normalA.
  // 0, with the outputs left as they were, when the normals are neither
  // parallel nor antiparallel within 1e-7.
  static IsValueSpecifiedEnum CenterPlaneOfParallelPlanes(const Position& pointA, const Vector& normalA,
                                                          const Position& pointB, const Vector& normalB,
                                                          Position& center, Vector& normal);
};

}  // namespace Zel
