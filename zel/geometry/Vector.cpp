// Out-of-line members of the vector classes and the tolerant direction tests.
#include "zel/geometry/Vector.h"

#include <cmath>

#include "zel/geometry/UnitVector.h"

namespace Zel {

constinit const Vector2d Vector2d::kNull;

void Vector2d::Anchor() const noexcept {}

double Vector2d::MaxNorm(int32_t& index) const noexcept {
  index = std::fabs(m_xy[0]) > std::fabs(m_xy[1]) ? 0 : 1;
  return std::fabs(m_xy[index]);
}

void Vector::Anchor() const noexcept {}

double Vector::MaxNorm(int32_t& index) noexcept {
  int32_t candidate = std::fabs(m_xyz[0]) > std::fabs(m_xyz[1]) ? 0 : 1;
  if (!(std::fabs(m_xyz[candidate]) > std::fabs(m_xyz[2]))) candidate = 2;
  index = candidate;
  return std::fabs(m_xyz[candidate]);
}

UnitVector Vector::Orthogonal() noexcept {
  int32_t i = 0;
  const double m = MaxNorm(i);
  if (m <= MathUtil::kZEROTOLERANCE) return UnitVector(0.0, 0.0, 1.0);
  // Turn the dominant component into the next one in the plane they span;
  // dividing by m first keeps the squared length far from overflow.
  const int32_t j = (i + 1) % 3;
  const int32_t k = (i + 2) % 3;
  double w[3];
  w[k] = 0.0;
  w[j] = -m_xyz[i] / m;
  w[i] = m_xyz[j] / m;
  return UnitVector(w);
}

namespace {

// The parallel and antiparallel tests differ only in the sign of the dot
// product they accept.
bool SameLine(const Vector& a, const Vector& b, double tol, bool opposite) noexcept {
  const double d = a % b;
  if (opposite ? d > 0.0 : d < 0.0) return false;
  const double la = a.LenSq();
  const double lb = b.LenSq();
  // Squared cosine below 0.999: too far apart for any tolerance.
  if (la * 0.999 * lb > d * d) return false;
  return tol * tol * la * lb >= (a * b).LenSq();
}

}  // namespace

bool Parallel(const Vector& a, const Vector& b, double tol) noexcept {
  return SameLine(a, b, tol, false);
}

bool Antiparallel(const Vector& a, const Vector& b, double tol) noexcept {
  return SameLine(a, b, tol, true);
}

bool Perpendicular(const Vector& a, const Vector& b, double tol) noexcept {
  const double d = a % b;
  return a.LenSq() * (tol * tol) * b.LenSq() >= d * d;
}

bool Parallel(const Vector2d& a, const Vector2d& b, double tol) noexcept {
  return SameLine(Vector(a), Vector(b), tol, false);
}

bool Antiparallel(const Vector2d& a, const Vector2d& b, double tol) noexcept {
  return SameLine(Vector(a), Vector(b), tol, true);
}

bool Perpendicular(const Vector2d& a, const Vector2d& b, double tol) noexcept {
  const double d = a % b;
  return a.LenSq() * (tol * tol) * b.LenSq() >= d * d;
}

}  // namespace Zel
