// Tolerant comparisons and the vector operations on plain arrays.
#include "zel/geometry/MathUtil.h"

#include <cmath>

#include "zel/geometry/Position.h"
#include "zel/geometry/UnitVector.h"
#include "zel/geometry/Vector.h"

namespace Zel {

bool MathUtil::IsEqual(double a, double b, double tol) { return std::fabs(a - b) <= tol; }

// The tolerance test comes first, so a difference of exactly tol is not greater. If a or b is NaN,
// or both are the same infinity, the difference is NaN and IsEqual, IsGreaterThan and IsLessThan
// all answer false.
bool MathUtil::IsGreaterThan(double a, double b, double tol) {
  if (std::fabs(a - b) <= tol) return false;
  return a - b > 0.0;
}

bool MathUtil::IsLessThan(double a, double b, double tol) {
  if (std::fabs(a - b) <= tol) return false;
  return a - b < 0.0;
}

int32_t MathUtil::GreatestCommonDivisor(int32_t a, int32_t b) {
  if (b == 0) return a;
  // b is nonzero on each pass, and the remainder shrinks in magnitude until it is 0. For (12, -8)
  // the remainder is 4, then -8 % 4 is 0 and 4 is returned; for (-12, 8) it is -4, then 8 % -4 is
  // 0 and -4 is returned.
  for (;;) {
    // x % -1 is 0 for every x, but the machine division traps for the
    // smallest value, so it is answered without dividing.
    const int32_t r = b == -1 ? 0 : a % b;
    if (r == 0) return b;
    a = b;
    b = r;
  }
}

void MathUtil::CrossProduct(const double* a, const double* b, double* out) {
  // Computed before writing, so that out may alias a or b.
  const Vector c = Vector(a) * Vector(b);
  c.AsArray(out);
}

bool MathUtil::IsParallel(const double* a, const double* b, double tol) {
  return Parallel(Vector(a), Vector(b), tol);
}

bool MathUtil::IsAntiParallel(const double* a, const double* b, double tol) {
  return Antiparallel(Vector(a), Vector(b), tol);
}

bool MathUtil::IsPerpendicular(const double* a, const double* b, double tol) {
  return Perpendicular(Vector(a), Vector(b), tol);
}

bool MathUtil::IsZero(const double* v, double tol) { return Vector(v).IsZero(tol); }

void MathUtil::Normalize(double& x, double& y, double& z) {
  const double len = VectorLength(x, y, z);
  // The negated form also catches a NaN length, which a plain <= test would let through to the
  // divisions.
  if (!(len > kZEROTOLERANCE)) return;
  x /= len;
  y /= len;
  z /= len;
}

double MathUtil::VectorLength(const double& x, const double& y, const double& z) {
  return std::sqrt(x * x + y * y + z * z);
}

void MathUtil::ProjectPointToPlane(const double* planePoint, const double* normal, double* point) {
  if (IsZero(normal, kLINEARTOLERANCE)) return;
  const Vector n(normal);
  const Vector offset = Vector(point) - Vector(planePoint);
  // t counts multiples of n, so dividing by the squared length makes up for a normal that is not
  // of unit length. With the plane through the origin, normal (0, 0, 2) and a point at z = 3, t is
  // -6 / 4 = -1.5 and z becomes 3 - 1.5 * 2 = 0.
  const double t = -(offset % n) / n.LenSq();
  for (int i = 0; i < 3; ++i) point[i] += t * n[static_cast<size_t>(i)];
}

// Closeness in each component is not enough: differences of (0.8, 0.8, 0) with tol 1 fail, since
// 1.28 exceeds 1.
bool MathUtil::SamePoint(const Position& a, const Position& b, double tol) {
  return internal::WithinTolerance(a.X() - b.X(), a.Y() - b.Y(), a.Z() - b.Z(), tol);
}

bool MathUtil::SameVector(const Vector& a, const Vector& b, double tol) {
  return internal::WithinTolerance(a.X() - b.X(), a.Y() - b.Y(), a.Z() - b.Z(), tol);
}

double MathUtil::VectorAngle(const Vector& a, const Vector& b) {
  const double sine = (a * b).Len();
  const double cosine = a % b;
  // Both terms grow with the product of the two lengths, so this also catches very short vectors:
  // two of length 1e-7 give at most about 1e-14 and the angle reads 0 whatever their directions.
  if (sine < kZEROTOLERANCE && std::fabs(cosine) < kZEROTOLERANCE) return 0.0;
  // The common factor of the lengths cancels in atan2, so neither vector needs normalising: (1, 0,
  // 0) and (0, 2, 0) give atan2(2, 0), half of pi. The sine term is a length and never negative,
  // which keeps the result unsigned.
  return std::atan2(sine, cosine);
}

}  // namespace Zel
