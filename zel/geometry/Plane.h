// A plane given by a point, a normal and an optional reference direction in
// it, as parametric surfaces and work planes report them.
//
//   Plane floor(Position(0, 0, 5), UnitVector::kZAxis, UnitVector::kXAxis);
//   UnitVector x;
//   if (floor.ReferenceDirection(x)) { ... }   // specified: x is (1, 0, 0)
//
// The vectors are stored as passed, without normalising them again. Copies
// are deep; a moved-from Plane may only be destroyed or assigned to.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/geometry/Position.h"
#include "zel/geometry/UnitVector.h"

namespace Zel {

class ZEL_API Plane {
 public:
  // Origin, normal and reference direction all (0, 0, 0); no reference
  // direction.
  Plane();
  Plane(const Position& origin, const UnitVector& normal);
  Plane(const Position& origin, const UnitVector& normal, const UnitVector& refDir);
  Plane(const Plane& other);
  Plane(Plane&& other) noexcept;
  virtual ~Plane();

  Plane& operator=(const Plane& other);
  Plane& operator=(Plane&& other) noexcept;

  virtual Position Origin() const;
  virtual UnitVector Normal() const;
  // 1 with out written when the plane has a reference direction; 0 with out
  // left as it was otherwise.
  virtual IsValueSpecifiedEnum ReferenceDirection(UnitVector& out) const;

 private:
  struct Record;
  internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
