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

#include <limits>

#include "zel/core/Export.h"
#include "zel/geometry/MathUtil.h"
#include "zel/geometry/Vector.h"

namespace Zel {

namespace internal {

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
  constexpr UnitVector& operator=(const UnitVector&) noexcept = default;
  constexpr UnitVector& operator=(UnitVector&&) noexcept = default;
  constexpr ~UnitVector() override {}

  static constexpr UnitVector Normalise(const Vector& v) noexcept {
    return UnitVector(v.X(), v.Y(), v.Z());
  }

  // The result of normalising a vector without direction: every component
  // within kZEROTOLERANCE and the squared length below kVECLENSQTOLERANCE.
  constexpr bool IsNullUnitvec() const noexcept {
    return internal::Abs(X()) <= MathUtil::kZEROTOLERANCE &&
           internal::Abs(Y()) <= MathUtil::kZEROTOLERANCE &&
           internal::Abs(Z()) <= MathUtil::kZEROTOLERANCE && LenSq() < MathUtil::kVECLENSQTOLERANCE;
  }

 private:
  void Anchor() const noexcept override;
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
  constexpr UnitVector2d& operator=(const UnitVector2d&) noexcept = default;
  constexpr UnitVector2d& operator=(UnitVector2d&&) noexcept = default;
  constexpr ~UnitVector2d() override {}

  static constexpr UnitVector2d Normalise(const Vector2d& v) noexcept {
    return UnitVector2d(v.X(), v.Y());
  }

  constexpr bool IsNullUnitVec() const noexcept {
    return internal::Abs(X()) <= MathUtil::kZEROTOLERANCE &&
           internal::Abs(Y()) <= MathUtil::kZEROTOLERANCE && LenSq() < MathUtil::kVECLENSQTOLERANCE;
  }

 private:
  void Anchor() const noexcept override;
};

// The opposite direction, normalised again; the null vector stays null.
constexpr UnitVector operator-(const UnitVector& u) noexcept { return UnitVector(-u.X(), -u.Y(), -u.Z()); }
constexpr UnitVector2d operator-(const UnitVector2d& u) noexcept { return UnitVector2d(-u.X(), -u.Y()); }

}  // namespace Zel
