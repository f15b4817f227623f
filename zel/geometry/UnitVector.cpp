// The direction constants and the key functions of the unit-vector classes.
//
// The constants are constant-initialised through the normalising
// constructors: their values are in the library image, so code that reads
// them from any static initialiser, in this library or another, sees them.
#include "zel/geometry/UnitVector.h"

namespace Zel {

constinit const UnitVector UnitVector::kNull(0.0, 0.0, 0.0);
constinit const UnitVector UnitVector::kXAxis(1.0, 0.0, 0.0);
constinit const UnitVector UnitVector::kYAxis(0.0, 1.0, 0.0);
constinit const UnitVector UnitVector::kZAxis(0.0, 0.0, 1.0);
constinit const UnitVector2d UnitVector2d::kNull(0.0, 0.0);
constinit const UnitVector2d UnitVector2d::kXAxis(1.0, 0.0);
constinit const UnitVector2d UnitVector2d::kYAxis(0.0, 1.0);

void UnitVector::Anchor() const noexcept {}

void UnitVector2d::Anchor() const noexcept {}

}  // namespace Zel
