// Points in space and in the plane, and the operators that mix points with
// vectors.
//
// A Position is three doubles, a plain trivially copyable value. The
// difference of two points is the Vector from the second to the first; a point
// moves by adding a vector:
//
//   Position a(1, 2, 3), b(0, 0, 1);
//   Vector d = a - b;          // (1, 2, 2)
//   Position c = b + d;        // equals a
//   MathUtil::SamePoint(a, c, MathUtil::kZEROTOLERANCE);   // true
//
// Points are row vectors: a matrix or transform applies on the right (p * M).
#pragma once

#include "zel/core/Export.h"
#include "zel/geometry/MathUtil.h"
#include "zel/geometry/Vector.h"

namespace Zel {

class Matrix;
class Transf;

// A point in space. The 3d coincidence test is MathUtil::SamePoint.
class ZEL_API Position {
 public:
  static const Position kOrigin;

  constexpr Position() noexcept : m_xyz{0.0, 0.0, 0.0} {}
  constexpr Position(double x, double y, double z) noexcept : m_xyz{x, y, z} {}
  // Reads three doubles.
  constexpr explicit Position(const double* xyz) noexcept : m_xyz{xyz[0], xyz[1], xyz[2]} {}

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

  // The vector from the origin to this point.
  constexpr Vector Vec() const noexcept { return Vector(m_xyz[0], m_xyz[1], m_xyz[2]); }

  constexpr Position& operator+=(const Vector& v) noexcept {
    m_xyz[0] += v.X();
    m_xyz[1] += v.Y();
    m_xyz[2] += v.Z();
    return *this;
  }
  constexpr Position& operator-=(const Vector& v) noexcept {
    m_xyz[0] -= v.X();
    m_xyz[1] -= v.Y();
    m_xyz[2] -= v.Z();
    return *this;
  }
  // this * m, the row vector times the matrix (inline in Matrix.h).
  inline Position& operator*=(const Matrix& m) noexcept;
  // (this * A) * s + t (inline in Transf.h).
  inline Position& operator*=(const Transf& t) noexcept;

 private:
  double m_xyz[3];
};

// A point in the plane.
class ZEL_API Position2d {
 public:
  static const Position2d kOrigin;

  constexpr Position2d() noexcept : m_xy{0.0, 0.0} {}
  constexpr Position2d(double x, double y) noexcept : m_xy{x, y} {}
  // Reads two doubles.
  constexpr explicit Position2d(const double* xy) noexcept : m_xy{xy[0], xy[1]} {}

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

  constexpr Vector2d Vec() const noexcept { return Vector2d(m_xy[0], m_xy[1]); }

  // Each coordinate difference within [-tol, tol] and the distance within
  // tol; the bounds count as equal.
  constexpr bool SamePoint(const Position2d& other, double tol) const noexcept {
    return internal::WithinTolerance(m_xy[0] - other.m_xy[0], m_xy[1] - other.m_xy[1], tol);
  }

  constexpr Position2d& operator+=(const Vector2d& v) noexcept {
    m_xy[0] += v.X();
    m_xy[1] += v.Y();
    return *this;
  }
  constexpr Position2d& operator-=(const Vector2d& v) noexcept {
    m_xy[0] -= v.X();
    m_xy[1] -= v.Y();
    return *this;
  }

 private:
  double m_xy[2];
};

constexpr Position Vector::Pos() const noexcept { return Position(m_xyz[0], m_xyz[1], m_xyz[2]); }
constexpr Position2d Vector2d::Pos() const noexcept { return Position2d(m_xy[0], m_xy[1]); }

// Each coordinate scaled; there is deliberately no double * Position.
constexpr Position operator*(const Position& p, double s) noexcept {
  return Position(p.X() * s, p.Y() * s, p.Z() * s);
}
// The vector from b to a.
constexpr Vector operator-(const Position& a, const Position& b) noexcept {
  return Vector(a.X() - b.X(), a.Y() - b.Y(), a.Z() - b.Z());
}
constexpr Position operator+(const Position& p, const Vector& v) noexcept {
  return Position(p.X() + v.X(), p.Y() + v.Y(), p.Z() + v.Z());
}
constexpr Position operator+(const Vector& v, const Position& p) noexcept { return p + v; }
constexpr Position operator-(const Position& p, const Vector& v) noexcept {
  return Position(p.X() - v.X(), p.Y() - v.Y(), p.Z() - v.Z());
}
// Dot products of a point taken as a vector from the origin; a UnitVector
// argument binds to these too.
constexpr double operator%(const Vector& v, const Position& p) noexcept {
  return v.X() * p.X() + v.Y() * p.Y() + v.Z() * p.Z();
}
constexpr double operator%(const Position& p, const Vector& v) noexcept { return v % p; }

constexpr Position2d operator*(const Position2d& p, double s) noexcept {
  return Position2d(p.X() * s, p.Y() * s);
}
constexpr Vector2d operator-(const Position2d& a, const Position2d& b) noexcept {
  return Vector2d(a.X() - b.X(), a.Y() - b.Y());
}
constexpr Position2d operator+(const Position2d& p, const Vector2d& v) noexcept {
  return Position2d(p.X() + v.X(), p.Y() + v.Y());
}
constexpr Position2d operator+(const Vector2d& v, const Position2d& p) noexcept { return p + v; }
constexpr Position2d operator-(const Position2d& p, const Vector2d& v) noexcept {
  return Position2d(p.X() - v.X(), p.Y() - v.Y());
}
constexpr double operator%(const Vector2d& v, const Position2d& p) noexcept {
  return v.X() * p.X() + v.Y() * p.Y();
}
constexpr double operator%(const Position2d& p, const Vector2d& v) noexcept { return v % p; }

}  // namespace Zel
