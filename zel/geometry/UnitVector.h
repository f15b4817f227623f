// Directions: vectors normalised to unit length when they are made.
//
// A UnitVector is a Vector that its constructors from components, Normalise
// and unary minus scale to length 1. A vector too short to have a direction
// (squared length below MathUtil::kVECLENSQTOLERANCE) becomes the null
// vector instead, which callers that need a direction test:
//
//   UnitVector d(3, 0, 4);                    // (0.6, 0, 0.8)
//   UnitVector n = UnitVector::Normalise(v);
//   if (n.IsNullUnitvec()) { ... }            // v had no direction
//
// Only construction normalises: the inherited setters and compound operators
// change the components as they are, so a UnitVector that has been changed
// is no longer known to be of unit length.
//
// The constructors can run at compile time, so the axis constants are
// constant-initialised: they hold their values before any initialiser of any
// library runs.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "zel/core/Export.h"
#include "zel/geometry/MathUtil.h"
#include "zel/geometry/Vector.h"

namespace Zel {

namespace internal {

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

// Scales the components to unit length; below kVECLENSQTOLERANCE they become
// the null vector. Components so large that the squared length overflows are
// first divided by the largest, which keeps their direction.
constexpr void NormaliseComponents(double& x, double& y, double& z) noexcept {
  double s = x * x + y * y + z * z;
  if (s < MathUtil::kVECLENSQTOLERANCE) {
    x = y = z = 0.0;
    return;
  }
  if (s > std::numeric_limits<double>::max()) {
    double m = Abs(x) > Abs(y) ? Abs(x) : Abs(y);
    m = m > Abs(z) ? m : Abs(z);
    if (m <= std::numeric_limits<double>::max()) {
      x /= m;
      y /= m;
      z /= m;
      s = x * x + y * y + z * z;
    }
  }
  const double len = Sqrt(s);
  x /= len;
  y /= len;
  z /= len;
}

constexpr void NormaliseComponents(double& x, double& y) noexcept {
  double z = 0.0;
  NormaliseComponents(x, y, z);
}

}  // namespace internal

class ZEL_API UnitVector : public Vector {
 public:
  static const UnitVector kNull;
  static const UnitVector kXAxis;
  static const UnitVector kYAxis;
  static const UnitVector kZAxis;

  // The null vector (0, 0, 0), which is not of unit length.
  constexpr UnitVector() noexcept : Vector() {}
  constexpr UnitVector(double x, double y, double z) noexcept : Vector(x, y, z) {
    internal::NormaliseComponents(X(), Y(), Z());
  }
  // Reads three doubles and normalises them.
  constexpr explicit UnitVector(const double* xyz) noexcept : Vector(xyz) {
    internal::NormaliseComponents(X(), Y(), Z());
  }
  constexpr UnitVector(const UnitVector&) noexcept = default;
  constexpr UnitVector(UnitVector&&) noexcept = default;
  UnitVector& operator=(const UnitVector&) noexcept = default;
  UnitVector& operator=(UnitVector&&) noexcept = default;
  ~UnitVector() override;

  static UnitVector Normalise(const Vector& v) noexcept { return UnitVector(v.X(), v.Y(), v.Z()); }

  // The result of normalising a vector without direction: every component
  // within kZEROTOLERANCE and the squared length below kVECLENSQTOLERANCE.
  constexpr bool IsNullUnitvec() const noexcept {
    return internal::Abs(X()) <= MathUtil::kZEROTOLERANCE &&
           internal::Abs(Y()) <= MathUtil::kZEROTOLERANCE &&
           internal::Abs(Z()) <= MathUtil::kZEROTOLERANCE && LenSq() < MathUtil::kVECLENSQTOLERANCE;
  }
};

class ZEL_API UnitVector2d : public Vector2d {
 public:
  static const UnitVector2d kNull;
  static const UnitVector2d kXAxis;
  static const UnitVector2d kYAxis;

  // The null vector (0, 0), which is not of unit length.
  constexpr UnitVector2d() noexcept : Vector2d() {}
  constexpr UnitVector2d(double x, double y) noexcept : Vector2d(x, y) {
    internal::NormaliseComponents(X(), Y());
  }
  // Reads two doubles and normalises them.
  constexpr explicit UnitVector2d(const double* xy) noexcept : Vector2d(xy) {
    internal::NormaliseComponents(X(), Y());
  }
  constexpr UnitVector2d(const UnitVector2d&) noexcept = default;
  constexpr UnitVector2d(UnitVector2d&&) noexcept = default;
  UnitVector2d& operator=(const UnitVector2d&) noexcept = default;
  UnitVector2d& operator=(UnitVector2d&&) noexcept = default;
  ~UnitVector2d() override;

  static UnitVector2d Normalise(const Vector2d& v) noexcept { return UnitVector2d(v.X(), v.Y()); }

  constexpr bool IsNullUnitVec() const noexcept {
    return internal::Abs(X()) <= MathUtil::kZEROTOLERANCE &&
           internal::Abs(Y()) <= MathUtil::kZEROTOLERANCE && LenSq() < MathUtil::kVECLENSQTOLERANCE;
  }
};

// The opposite direction, normalised again; the null vector stays null.
inline UnitVector operator-(const UnitVector& u) noexcept { return UnitVector(-u.X(), -u.Y(), -u.Z()); }
inline UnitVector2d operator-(const UnitVector2d& u) noexcept { return UnitVector2d(-u.X(), -u.Y()); }

}  // namespace Zel
