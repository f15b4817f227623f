// The operations of MathUtil on interface transforms and the placement of a
// work plane.
#include <cmath>

#include "zel/geometry/MathUtil.h"
#include "zel/geometry/Matrix3d.h"
#include "zel/geometry/Position.h"
#include "zel/geometry/Transf.h"
#include "zel/geometry/UnitVector.h"
#include "zel/geometry/Vector.h"
#include "zel/model/IWorkPlane.h"

namespace Zel {
namespace {

// The held transform of m, or null when it is the identity.
const Transf* NonIdentity(const Matrix3d* m) {
  if (m == nullptr || m->IsIdentity()) return nullptr;
  return m->ZelTransf();
}

bool IsFinite(const Vector& v) { return std::isfinite(v.X()) && std::isfinite(v.Y()) && std::isfinite(v.Z()); }

// A direction that can span a frame: of unit length and finite.
bool IsDirection(const UnitVector& v) { return !v.IsNullUnitvec() && IsFinite(v); }

// The world axis least aligned with m: ties between X and Y go to Y, ties
// with Z go to Z.
UnitVector LeastAlignedAxis(const UnitVector& m) {
  const double ax = std::fabs(m % UnitVector::kXAxis);
  const double ay = std::fabs(m % UnitVector::kYAxis);
  const double az = std::fabs(m % UnitVector::kZAxis);
  if (ay > ax) return az <= ax ? UnitVector::kZAxis : UnitVector::kXAxis;
  return az <= ay ? UnitVector::kZAxis : UnitVector::kYAxis;
}

}  // namespace

bool MathUtil::SameTransform(const Matrix3d& a, const Matrix3d& b, double tol) {
  const Transf* ta = a.ZelTransf();
  const Transf* tb = b.ZelTransf();
  if (ta != nullptr && tb != nullptr) return Transf::SameTransform(*ta, *tb, tol);
  const Transf identity;
  return Transf::SameTransform(ta ? *ta : identity, tb ? *tb : identity, tol);
}

double MathUtil::MatrixScale(const Matrix3d* m) {
  const Transf* t = NonIdentity(m);
  return t ? t->Scaling() : 1.0;
}

void MathUtil::ScaleDouble(const Matrix3d* m, double& value) {
  if (const Transf* t = NonIdentity(m)) value *= t->Scaling();
}

void MathUtil::TransformPosition(const Matrix3d* m, double* point) {
  const Transf* t = NonIdentity(m);
  if (t == nullptr || point == nullptr) return;
  (Position(point) * *t).AsArray(point);
}

void MathUtil::TransformVector(const Matrix3d* m, double* vector) {
  const Transf* t = NonIdentity(m);
  if (t == nullptr || vector == nullptr) return;
  (Vector(vector) * *t).AsArray(vector);
}

bool MathUtil::PlaneTransformation(Transf& out, const IWorkPlane* plane, bool useDefaultDirection) {
  if (plane == nullptr) return false;
  Position o;
  Vector n;
  Vector r;
  plane->Origin(o.X(), o.Y(), o.Z());
  plane->NormalVector(n.X(), n.Y(), n.Z());
  const bool hasReference = plane->Reference(r.X(), r.Y(), r.Z()) == kIsValueSpecified_Yes;
  if (!hasReference && !useDefaultDirection) return false;

  // Producer data: a null or non-finite normal or origin makes no placement.
  const UnitVector m = UnitVector::Normalise(n);
  if (!IsDirection(m) || !IsFinite(o.Vec())) return false;

  // A reference that leans out of the plane is projected into it, so that
  // the local z axis is the plane's normal whatever the producer rounded.
  const UnitVector x = hasReference ? UnitVector::Normalise(r - (r % m) * m)
                                    : UnitVector::Normalise(LeastAlignedAxis(m) * m);
  if (!IsDirection(x)) return false;
  const UnitVector y = UnitVector::Normalise(m * x);
  if (!IsDirection(y)) return false;
  out = Transf::CoordinateTransf(o, x, y);
  return true;
}

}  // namespace Zel
