// A library whose static initialiser copies the direction constants, as a
// plug-in's global tables would.
#include "zel/geometry/UnitVector.h"

namespace ZelTest {

__attribute__((visibility("default"))) extern const Zel::UnitVector gReadXAxis;
__attribute__((visibility("default"))) extern const Zel::UnitVector gReadNegatedZAxis;
__attribute__((visibility("default"))) extern const Zel::UnitVector2d gReadYAxis2d;

// Dynamic initialisation: these run when this library's initialisers do.
const Zel::UnitVector gReadXAxis = Zel::UnitVector::kXAxis;
const Zel::UnitVector gReadNegatedZAxis = -Zel::UnitVector::kZAxis;
const Zel::UnitVector2d gReadYAxis2d = Zel::UnitVector2d::kYAxis;

// A direction made in this library and handed out as a plain Vector.
__attribute__((visibility("default"))) const Zel::Vector& MadeHere() {
  static const Zel::UnitVector made(0.0, 2.0, 0.0);
  return made;
}

}  // namespace ZelTest
