// Named tolerances and tolerant comparisons of numbers, points and vectors.
//
// MathUtil is a class of static functions. Every tolerant comparison is
// inclusive: a difference equal to the tolerance counts as equal.
//
//   MathUtil::IsEqual(1.0, 1.5, 0.5);                       // true
//   MathUtil::IsGreaterThan(2.0, 1.0, 1.0);                 // false: equal within 1.0
//   MathUtil::SamePoint(a, b, MathUtil::kVECLENTOLERANCE);  // coincident points
//
// The tolerances are compile-time constants, so they may be used in constant
// expressions and read from any static initialiser.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "zel/core/Export.h"

namespace Zel {

class IWorkPlane;
class Matrix3d;
class Position;
class Transf;
class UnitVector;
class Vector;

class ZEL_API MathUtil {
 public:
  // Zero tests of lengths, components and determinants.
  static constexpr double kZEROTOLERANCE = 1e-13;
  // Point coincidence and the parallelism of construction vectors.
  static constexpr double kVECLENTOLERANCE = 1e-10;
  // Below this squared length a vector normalises to the null vector.
  static constexpr double kVECLENSQTOLERANCE = 1e-20;
  // Zero tests of directions given by callers (plane normals, frame axes).
  static constexpr double kLINEARTOLERANCE = 1e-6;
  static constexpr double kANGULARTOLERANCE = 1e-7;
  static constexpr double kPARAMTOLERANCE = 1e-8;
  static constexpr double kKNOTTOLERANCE = 1e-10;
  static constexpr double kPI = 3.141592653589793;
  // Radians per degree.
  static constexpr double kRADIANRATIO = 0.017453292519943295;

  MathUtil() = delete;

  // |a - b| <= tol.
  static bool IsEqual(double a, double b, double tol);
  // a exceeds b by more than tol.
  static bool IsGreaterThan(double a, double b, double tol);
  // a falls short of b by more than tol.
  static bool IsLessThan(double a, double b, double tol);
  // Euclid with the truncating remainder; the sign falls out of the
  // remainders (12, -8 gives 4; -12, 8 gives -4); a when b is 0.
  static int32_t GreatestCommonDivisor(int32_t a, int32_t b);

  // Operations on arrays of three doubles taken as vectors.
  static void CrossProduct(const double* a, const double* b, double* out);
  static bool IsParallel(const double* a, const double* b, double tol);
  static bool IsAntiParallel(const double* a, const double* b, double tol);
  static bool IsPerpendicular(const double* a, const double* b, double tol);
  static bool IsZero(const double* v, double tol);
  // Divides the three by their length unless it is kZEROTOLERANCE or less,
  // in which case they stay as they are.
  static void Normalize(double& x, double& y, double& z);
  static double VectorLength(const double& x, const double& y, const double& z);
  // Moves point to its orthogonal projection onto the plane through
  // planePoint with the given normal, which need not be of unit length. A
  // normal that is zero within kLINEARTOLERANCE leaves point unchanged.
  static void ProjectPointToPlane(const double* planePoint, const double* normal, double* point);

  // Each component difference within [-tol, tol], and the distance within tol.
  static bool SamePoint(const Position& a, const Position& b, double tol);
  static bool SameVector(const Vector& a, const Vector& b, double tol);
  // The angle between a and b in radians, 0 to pi; 0 when both the sine and
  // the cosine terms are below kZEROTOLERANCE.
  static double VectorAngle(const Vector& a, const Vector& b);

  // The circle through three points: its center, its radius and the
  // right-hand normal of p1, p2, p3 in that order. False, with the outputs
  // left as they were, when two points coincide or the three are collinear.
  static bool Circle3Point(const Position& p1, const Position& p2, const Position& p3, Position& center,
                           UnitVector& normal, double& radius);
  // The arc from start through mid to end, as a center, a normal (the
  // right-hand normal of the three points, about which the arc turns), a
  // reference direction from the center to start (its length is the radius)
  // and the angles of the three points about the normal from it. startAngle
  // is 0; endAngle is in [0, 2 pi), the arc's sweep; midAngle is as atan2
  // gives it, in [-pi, pi], not shifted: on an arc of more than half a turn
  // a mid point past the half turn has a negative angle (endAngle - 2 pi <
  // midAngle < 0). False, with the outputs left as they were, when two points
  // coincide within 1e-10 or the three are collinear.
  static bool ToGeometricArcData(const Position& start, const Position& mid, const Position& end,
                                 Position& center, UnitVector& normal, Vector& refDir, double& startAngle,
                                 double& midAngle, double& endAngle);
  // Turns b, in the plane of a and b, until it is perpendicular to a. False,
  // with b unchanged, when either is null or they are (anti)parallel within
  // 1e-10; b is left as it is when already perpendicular within 1e-10.
  static bool OrthogonalizeVectors(const UnitVector& a, UnitVector& b);

  // Operations on interface transforms. A null Matrix3d, and one that holds
  // no transform, count as the identity.
  //
  // Transf::SameTransform on the two held transforms.
  static bool SameTransform(const Matrix3d& a, const Matrix3d& b, double tol);
  // The uniform scaling of m; 1.0 for the identity.
  static double MatrixScale(const Matrix3d* m);
  // value times MatrixScale(m).
  static void ScaleDouble(const Matrix3d* m, double& value);
  // Replace three doubles in place by the point (with the translation) or the
  // vector (without it) that m maps them to; a null array is ignored.
  static void TransformPosition(const Matrix3d* m, double* point);
  static void TransformVector(const Matrix3d* m, double* vector);

  // The placement of a work plane: the transform from the plane's local frame
  // (x along its reference direction, z along its normal) to world
  // coordinates. A plane without a reference direction takes x from the world
  // axis least aligned with its normal when useDefaultDirection is true, and
  // is refused otherwise. False, with out left as it was, for a null plane or
  // one whose origin, normal or reference make no frame (a null or
  // non-finite vector, a reference along the normal).
  static bool PlaneTransformation(Transf& out, const IWorkPlane* plane, bool useDefaultDirection);
};

namespace internal {

// The tolerant coincidence test shared by IsZero, SamePoint and SameVector:
// every difference within [-tol, tol] (which a negative tol never meets, and
// a NaN never meets) and the squared distance within tol squared.
constexpr bool WithinTolerance(double dx, double dy, double tol) noexcept {
  return -tol <= dx && dx <= tol && -tol <= dy && dy <= tol && tol * tol >= dx * dx + dy * dy;
}

constexpr bool WithinTolerance(double dx, double dy, double dz, double tol) noexcept {
  return -tol <= dx && dx <= tol && -tol <= dy && dy <= tol && -tol <= dz && dz <= tol &&
         tol * tol >= dx * dx + dy * dy + dz * dz;
}

constexpr double Abs(double v) noexcept { return v < 0.0 ? -v : v; }

// The correctly rounded square root, evaluable at compile time, so that a
// vector normalised by the compiler is bit for bit the one normalised at run
// time. Scales s by powers of four into [1, 4), takes the integer square root
// of its 106-bit scaled mantissa and rounds it to nearest.
constexpr double ConstexprSqrt(double s) noexcept {
  if (s != s || s < 0.0) return std::numeric_limits<double>::quiet_NaN();
  if (s == 0.0 || s == std::numeric_limits<double>::infinity()) return s;
  double scale = 1.0;
  while (s >= 4.0) {
    s *= 0.25;
    scale *= 2.0;
  }
  while (s < 1.0) {
    s *= 4.0;
    scale *= 0.5;
  }
  __extension__ using Wide = unsigned __int128;
  // s in [1, 4) is a multiple of 2^-52; n = s * 2^104 is an integer below
  // 2^106 whose square root, r in [2^52, 2^53], is sqrt(s) * 2^52.
  const Wide n = static_cast<Wide>(static_cast<uint64_t>(s * 4503599627370496.0)) << 52;
  double guess = s;
  for (int i = 0; i < 8; ++i) guess = 0.5 * (guess + s / guess);
  Wide r = static_cast<uint64_t>(guess * 4503599627370496.0);
  while (r * r > n) --r;
  while ((r + 1) * (r + 1) <= n) ++r;
  // n is an integer, so n > r*r + r means n lies past (r + 1/2)^2.
  if (n - r * r > r) ++r;
  return static_cast<double>(static_cast<uint64_t>(r)) / 4503599627370496.0 * scale;
}

constexpr double Sqrt(double s) noexcept {
  if (std::is_constant_evaluated()) return ConstexprSqrt(s);
  return std::sqrt(s);
}

}  // namespace internal

}  // namespace Zel
