// The plane of symmetry of two parallel planes.
#include "zel/geometry/CenterOfSymmetryGeom.h"

namespace Zel {

// The points need not face each other: for normals along z, (0, 0, 0) and (6, 0, 4) give the
// center (3, 0, 2), still on the halfway plane z = 2.
IsValueSpecifiedEnum CenterOfSymmetryGeom::CenterPlaneOfParallelPlanes(const Position& pointA,
                                                                       const Vector& normalA,
                                                                       const Position& pointB,
                                                                       const Vector& normalB,
                                                                       Position& center, Vector& normal) {
  constexpr double kTolerance = 1e-7;
  const bool parallel = Parallel(normalA, normalB, kTolerance);
  if (!parallel && !Antiparallel(normalA, normalB, kTolerance)) return kIsValueSpecified_No;
  // Computed before writing: the outputs may alias the inputs.
  const Position mid((pointB.X() + pointA.X()) * 0.5, (pointB.Y() + pointA.Y()) * 0.5,
                     (pointB.Z() + pointA.Z()) * 0.5);
  // Opposed normals would cancel in a sum, so normalB is subtracted: (0, 0, 1) and (0, 0, -1) give
  // (0, 0, 1). The mean is not rescaled to unit length.
  const Vector n = 0.5 * (parallel ? normalA + normalB : normalA - normalB);
  center = mid;
  normal = n;
  return kIsValueSpecified_Yes;
}

}  // namespace Zel
