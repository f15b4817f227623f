// Circles through three points, the arc data derived from them, and the
// orthogonalisation of two directions.
#include <cmath>

#include "zel/geometry/MathUtil.h"
#include "zel/geometry/Position.h"
#include "zel/geometry/UnitVector.h"
#include "zel/geometry/Vector.h"

namespace Zel {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Three points are collinear when the height of their triangle over its
// longest side is below this, times the longest side once that exceeds 1:
// the rounding of the side vectors grows with their length, so a fixed
// height would take points on one line far from the origin, or far apart,
// for a circle of enormous radius.
constexpr double kCollinearHeight = 1e-12;

// The angle of q about center in the frame (r, n x r) of the circle's plane.
double AngleAbout(const Position& q, const Position& center, const UnitVector& n, const Vector& r) {
  const Vector nr = n * r;
  Vector d = q - center;
  d -= (d % n) * n;
  if (d.IsZero(MathUtil::kZEROTOLERANCE)) d = nr;
  const double x = d % r;
  const double y = d % nr;
  if (x == 0.0 && y == 0.0) return 0.0;
  return std::atan2(y, x);
}

double ZeroToTwoPi(double angle) { return angle < 0.0 ? angle + kTwoPi : angle; }

}  // namespace

bool MathUtil::Circle3Point(const Position& p1, const Position& p2, const Position& p3, Position& center,
                            UnitVector& normal, double& radius) {
  const Vector e12 = p2 - p1;
  const Vector e13 = p3 - p1;
  const Vector e23 = p3 - p2;
  const double l12 = e12.LenSq();
  const double l13 = e13.LenSq();
  const double l23 = e23.LenSq();

  // A is the vertex opposite the longest side; B and C keep the cyclic order
  // of the points, so that u x v below points along the normal of p1, p2, p3.
  const Position* a = &p1;
  const Position* b = &p2;
  const Position* c = &p3;
  double longest = l23;
  if (l12 >= l13 && l12 > l23) {
    a = &p3, b = &p1, c = &p2, longest = l12;
  } else if (l13 >= l12 && l13 > l23) {
    a = &p2, b = &p3, c = &p1, longest = l13;
  }
  const double length = std::sqrt(longest);
  if (!(length >= kZEROTOLERANCE)) return false;  // coincident (or not finite)
  const double height = (e12 * e13).Len() / length;
  if (!(height >= kCollinearHeight * std::fmax(1.0, length))) return false;

  const Vector u = *b - *a;
  const Vector v = *c - *a;
  const double lu = u.LenSq();
  const double lv = v.LenSq();
  const Vector w = u * v;
  const double d = u % v;
  const double lw = w.LenSq();
  const Vector offset = ((lu - d) * lv * u + (lv - d) * lu * v) / (2.0 * lw);
  normal = UnitVector::Normalise(w / std::sqrt(lw));
  center = *a + offset;
  radius = offset.Len();
  return true;
}

bool MathUtil::ToGeometricArcData(const Position& start, const Position& mid, const Position& end,
                                  Position& center, UnitVector& normal, Vector& refDir, double& startAngle,
                                  double& midAngle, double& endAngle) {
  if (SamePoint(start, mid, kVECLENTOLERANCE) || SamePoint(end, mid, kVECLENTOLERANCE) ||
      SamePoint(start, end, kVECLENTOLERANCE))
    return false;
  Position c;
  UnitVector n;
  double radius = 0.0;
  if (!Circle3Point(start, mid, end, c, n, radius)) return false;
  const Vector r = start - c;
  // The arc turns about n from start through mid to end. The end angle is
  // taken in [0, 2 pi), so that it is the arc's sweep; the mid angle is left
  // as atan2 gives it, in [-pi, pi], which callers read as such: on an arc
  // of more than half a turn it may be negative.
  const double m = AngleAbout(mid, c, n, r);
  const double e = ZeroToTwoPi(AngleAbout(end, c, n, r));
  center = c;
  normal = n;
  refDir = r;
  startAngle = 0.0;
  midAngle = m;
  endAngle = e;
  return true;
}

bool MathUtil::OrthogonalizeVectors(const UnitVector& a, UnitVector& b) {
  if (a.IsNullUnitvec() || b.IsNullUnitvec()) return false;
  const double d = a % b;
  if (std::fabs(std::fabs(d) - 1.0) <= kVECLENTOLERANCE) return false;
  if (std::fabs(d) <= kVECLENTOLERANCE) return true;
  b = UnitVector::Normalise(b - d * a);
  return true;
}

}  // namespace Zel
