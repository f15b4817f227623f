// Free vectors in three and two dimensions, with their arithmetic and the
// tolerant parallel, antiparallel and perpendicular tests.
//
// A Vector is three doubles; between vectors * is the cross product and % the
// dot product:
//
//   Vector a(1, 2, 3), b(4, 5, 6);
//   a * b;                      // (-3, 6, -3)
//   a % b;                      // 32
//   Parallel(a, 2.0 * a, 1e-9); // true
//
// Vectors are small values passed by reference and returned by value; all
// arithmetic is inline and allocates nothing. Points are Position values
// (Position.h); directions are UnitVector values (UnitVector.h). Vectors are
// row vectors: a matrix or transform applies on the right (v * M).
//
// The vector classes are polymorphic (a virtual destructor), so that a
// UnitVector may be handled and destroyed as a Vector; they are therefore not
// trivially copyable, but copying still only copies the components. The
// constructors, destructor, accessors and operators are inline and usable in
// constant expressions.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zel/core/Export.h"
#include "zel/geometry/MathUtil.h"

namespace Zel {

class Matrix;
class Position;
class Position2d;
class Transf;
class UnitVector;

// A vector in the plane.
class ZEL_API Vector2d {
 public:
  static const Vector2d kNull;

  constexpr Vector2d() noexcept : m_xy{0.0, 0.0} {}
  constexpr Vector2d(double x, double y) noexcept : m_xy{x, y} {}
  // Reads two doubles.
  constexpr explicit Vector2d(const double* xy) noexcept : m_xy{xy[0], xy[1]} {}
  constexpr Vector2d(const Vector2d&) noexcept = default;
  constexpr Vector2d(Vector2d&&) noexcept = default;
  constexpr Vector2d& operator=(const Vector2d&) noexcept = default;
  constexpr Vector2d& operator=(Vector2d&&) noexcept = default;
  constexpr virtual ~Vector2d() {}

  // Unchecked: i is 0 or 1.
  constexpr double& operator[](size_t i) noexcept { return m_xy[i]; }
  constexpr double operator[](size_t i) const noexcept { return m_xy[i]; }

  constexpr double& X() noexcept { return m_xy[0]; }
  constexpr double& Y() noexcept { return m_xy[1]; }
  constexpr double X() const noexcept { return m_xy[0]; }
  constexpr double Y() const noexcept { return m_xy[1]; }
  constexpr void SetX(double x) noexcept { m_xy[0] = x; }
  constexpr void SetY(double y) noexcept { m_xy[1] = y; }
  constexpr void Set(double x, double y) noexcept {
    m_xy[0] = x;
    m_xy[1] = y;
  }
  constexpr void Set(const double* xy) noexcept { Set(xy[0], xy[1]); }
  constexpr void AsArray(double* xy) const noexcept {
    xy[0] = m_xy[0];
    xy[1] = m_xy[1];
  }

  constexpr double LenSq() const noexcept { return m_xy[0] * m_xy[0] + m_xy[1] * m_xy[1]; }
  constexpr double Len() const noexcept { return internal::Sqrt(LenSq()); }
  // Every component within [-tol, tol] and the length within tol; a negative
  // tol makes every vector non-zero.
  constexpr bool IsZero(double tol) const noexcept {
    return internal::WithinTolerance(m_xy[0], m_xy[1], tol);
  }

  constexpr Position2d Pos() const noexcept;
  // The vector turned a quarter counter-clockwise, (-y, x); not normalised.
  constexpr Vector2d Orthogonal() const noexcept { return Vector2d(-m_xy[1], m_xy[0]); }
  // The largest absolute component; index receives 0 or 1 (a tie goes to 1).
  double MaxNorm(int32_t& index) const noexcept;

  constexpr Vector2d& operator*=(double s) noexcept {
    m_xy[0] *= s;
    m_xy[1] *= s;
    return *this;
  }
  constexpr Vector2d& operator/=(double s) noexcept {
    m_xy[0] /= s;
    m_xy[1] /= s;
    return *this;
  }
  constexpr Vector2d& operator+=(const Vector2d& v) noexcept {
    m_xy[0] += v.m_xy[0];
    m_xy[1] += v.m_xy[1];
    return *this;
  }
  constexpr Vector2d& operator-=(const Vector2d& v) noexcept {
    m_xy[0] -= v.m_xy[0];
    m_xy[1] -= v.m_xy[1];
    return *this;
  }

 private:
  // The out-of-line key function: it places the class's table and type
  // information in the library, so that typeid and dynamic_cast agree across
  // shared objects, while the destructor stays inline and temporaries cost
  // no call. It does nothing.
  virtual void Anchor() const noexcept;
  constexpr void SetComponent(int32_t i, double value) noexcept { m_xy[i] = value; }

  double m_xy[2];
};

// A vector in space.
class ZEL_API Vector {
 public:
  constexpr Vector() noexcept : m_xyz{0.0, 0.0, 0.0} {}
  constexpr Vector(double x, double y, double z) noexcept : m_xyz{x, y, z} {}
  // Reads three doubles.
  constexpr explicit Vector(const double* xyz) noexcept : m_xyz{xyz[0], xyz[1], xyz[2]} {}
  // (x, y, 0).
  constexpr explicit Vector(const Vector2d& v) noexcept : m_xyz{v.X(), v.Y(), 0.0} {}
  constexpr Vector(const Vector&) noexcept = default;
  constexpr Vector(Vector&&) noexcept = default;
  constexpr Vector& operator=(const Vector&) noexcept = default;
  constexpr Vector& operator=(Vector&&) noexcept = default;
  constexpr virtual ~Vector() {}

  // Unchecked: i is 0, 1 or 2.
  constexpr double& operator[](size_t i) noexcept { return m_xyz[i]; }
  constexpr double operator[](size_t i) const noexcept { return m_xyz[i]; }

  constexpr double& X() noexcept { return m_xyz[0]; }
  constexpr double& Y() noexcept { return m_xyz[1]; }
  constexpr double& Z() noexcept { return m_xyz[2]; }
  constexpr double X() const noexcept { return m_xyz[0]; }
  constexpr double Y() const noexcept { return m_xyz[1]; }
  constexpr double Z() const noexcept { return m_xyz[2]; }
  constexpr void SetX(double x) noexcept { m_xyz[0] = x; }
  constexpr void SetY(double y) noexcept { m_xyz[1] = y; }
  constexpr void SetZ(double z) noexcept { m_xyz[2] = z; }
  constexpr void Set(double x, double y, double z) noexcept {
    m_xyz[0] = x;
    m_xyz[1] = y;
    m_xyz[2] = z;
  }
  constexpr void Set(const double* xyz) noexcept { Set(xyz[0], xyz[1], xyz[2]); }
  constexpr void AsArray(double* xyz) const noexcept {
    xyz[0] = m_xyz[0];
    xyz[1] = m_xyz[1];
    xyz[2] = m_xyz[2];
  }

  constexpr double LenSq() const noexcept {
    return m_xyz[0] * m_xyz[0] + m_xyz[1] * m_xyz[1] + m_xyz[2] * m_xyz[2];
  }
  constexpr double Len() const noexcept { return internal::Sqrt(LenSq()); }
  // Every component within [-tol, tol] and the length within tol; a negative
  // tol makes every vector non-zero.
  constexpr bool IsZero(double tol) const noexcept {
    return internal::WithinTolerance(m_xyz[0], m_xyz[1], m_xyz[2], tol);
  }

  constexpr Position Pos() const noexcept;
  // A unit vector perpendicular to this one, built in the plane of the
  // largest component and the next; (0, 0, 1) for a vector of zero length.
  UnitVector Orthogonal() noexcept;

  constexpr Vector& operator*=(double s) noexcept {
    m_xyz[0] *= s;
    m_xyz[1] *= s;
    m_xyz[2] *= s;
    return *this;
  }
  constexpr Vector& operator/=(double s) noexcept {
    m_xyz[0] /= s;
    m_xyz[1] /= s;
    m_xyz[2] /= s;
    return *this;
  }
  constexpr Vector& operator+=(const Vector& v) noexcept {
    m_xyz[0] += v.m_xyz[0];
    m_xyz[1] += v.m_xyz[1];
    m_xyz[2] += v.m_xyz[2];
    return *this;
  }
  constexpr Vector& operator-=(const Vector& v) noexcept {
    m_xyz[0] -= v.m_xyz[0];
    m_xyz[1] -= v.m_xyz[1];
    m_xyz[2] -= v.m_xyz[2];
    return *this;
  }
  // this * m, the row vector times the matrix (inline in Matrix.h).
  inline Vector& operator*=(const Matrix& m) noexcept;
  // (this * A) * s: the linear part and scaling of t without its
  // translation (inline in Transf.h).
  inline Vector& operator*=(const Transf& t) noexcept;

 private:
  // The largest absolute component; index receives 0, 1 or 2, ties going to
  // the later index.
  double MaxNorm(int32_t& index) noexcept;
  // The key function, as in Vector2d.
  virtual void Anchor() const noexcept;
  constexpr void SetComponent(int32_t i, double value) noexcept { m_xyz[i] = value; }

  double m_xyz[3];
};

constexpr Vector operator+(const Vector& a, const Vector& b) noexcept {
  return Vector(a.X() + b.X(), a.Y() + b.Y(), a.Z() + b.Z());
}
constexpr Vector operator-(const Vector& a, const Vector& b) noexcept {
  return Vector(a.X() - b.X(), a.Y() - b.Y(), a.Z() - b.Z());
}
constexpr Vector operator-(const Vector& v) noexcept { return Vector(-v.X(), -v.Y(), -v.Z()); }
constexpr Vector operator*(const Vector& v, double s) noexcept {
  return Vector(v.X() * s, v.Y() * s, v.Z() * s);
}
constexpr Vector operator*(double s, const Vector& v) noexcept { return v * s; }
// Divides each component; a zero s follows floating-point rules.
constexpr Vector operator/(const Vector& v, double s) noexcept {
  return Vector(v.X() / s, v.Y() / s, v.Z() / s);
}
// The right-handed cross product.
constexpr Vector operator*(const Vector& a, const Vector& b) noexcept {
  return Vector(a.Y() * b.Z() - a.Z() * b.Y(), a.Z() * b.X() - a.X() * b.Z(),
                a.X() * b.Y() - a.Y() * b.X());
}
// The dot product.
constexpr double operator%(const Vector& a, const Vector& b) noexcept {
  return a.X() * b.X() + a.Y() * b.Y() + a.Z() * b.Z();
}

constexpr Vector2d operator+(const Vector2d& a, const Vector2d& b) noexcept {
  return Vector2d(a.X() + b.X(), a.Y() + b.Y());
}
constexpr Vector2d operator-(const Vector2d& a, const Vector2d& b) noexcept {
  return Vector2d(a.X() - b.X(), a.Y() - b.Y());
}
constexpr Vector2d operator-(const Vector2d& v) noexcept { return Vector2d(-v.X(), -v.Y()); }
constexpr Vector2d operator*(const Vector2d& v, double s) noexcept {
  return Vector2d(v.X() * s, v.Y() * s);
}
constexpr Vector2d operator*(double s, const Vector2d& v) noexcept { return v * s; }
constexpr Vector2d operator/(const Vector2d& v, double s) noexcept {
  return Vector2d(v.X() / s, v.Y() / s);
}
constexpr double operator%(const Vector2d& a, const Vector2d& b) noexcept {
  return a.X() * b.X() + a.Y() * b.Y();
}

// Same direction: a non-negative dot product, an angle whose squared cosine
// is at least 0.999 (about 1.81 degrees) whatever tol is, and a sine of at
// most tol. A null vector is parallel to every vector.
ZEL_API bool Parallel(const Vector& a, const Vector& b, double tol) noexcept;
// Opposite directions, with the same limits as Parallel.
ZEL_API bool Antiparallel(const Vector& a, const Vector& b, double tol) noexcept;
// A cosine of at most tol. A null vector is perpendicular to every vector.
ZEL_API bool Perpendicular(const Vector& a, const Vector& b, double tol) noexcept;
// The plane forms: Parallel and Antiparallel test the vectors extended with
// z = 0.
ZEL_API bool Parallel(const Vector2d& a, const Vector2d& b, double tol) noexcept;
ZEL_API bool Antiparallel(const Vector2d& a, const Vector2d& b, double tol) noexcept;
ZEL_API bool Perpendicular(const Vector2d& a, const Vector2d& b, double tol) noexcept;

}  // namespace Zel

// Pos() and Orthogonal() return these; either header brings in the other two.
#include "zel/geometry/Position.h"
#include "zel/geometry/UnitVector.h"
