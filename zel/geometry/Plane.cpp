// Planes with an optional reference direction.
#include "zel/geometry/Plane.h"

namespace Zel {

// Keeps a plane's origin, normal and optional reference direction in a private record and returns
// them by value. A separate flag, set by the three-argument constructor alone, decides whether the
// direction counts as given.
struct Plane::Record {
  Position origin;
  UnitVector normal;
  UnitVector refDir;
  IsValueSpecifiedEnum hasRefDir = kIsValueSpecified_No;
};

Plane::Plane() = default;

Plane::Plane(const Position& origin, const UnitVector& normal) {
  m_d->origin = origin;
  m_d->normal = normal;
}

Plane::Plane(const Position& origin, const UnitVector& normal, const UnitVector& refDir) {
  m_d->origin = origin;
  m_d->normal = normal;
  m_d->refDir = refDir;
  // The flag does not depend on the vector's value: even a (0, 0, 0) refDir passed here is
  // reported as specified.
  m_d->hasRefDir = kIsValueSpecified_Yes;
}

Plane::Plane(const Plane& other) = default;
Plane::Plane(Plane&& other) noexcept = default;
Plane::~Plane() = default;
Plane& Plane::operator=(const Plane& other) = default;
Plane& Plane::operator=(Plane&& other) noexcept = default;

Position Plane::Origin() const { return m_d->origin; }
UnitVector Plane::Normal() const { return m_d->normal; }

IsValueSpecifiedEnum Plane::ReferenceDirection(UnitVector& out) const {
  // Writing only when specified lets a caller preload out with a fallback direction.
  if (m_d->hasRefDir == kIsValueSpecified_Yes) out = m_d->refDir;
  return m_d->hasRefDir;
}

}  // namespace Zel
