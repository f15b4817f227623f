// The opaque declaration of UnitTypeEnum, the unit code of lengths, angles,
// masses and times, for interfaces that only pass a unit through. Its values
// and their tables are declared with the units.
#pragma once

#include <cstdint>

namespace Zel {

enum UnitTypeEnum : int32_t;

}  // namespace Zel
