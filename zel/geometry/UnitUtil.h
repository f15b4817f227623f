// Names, kinds, scale factors and identifiers of the units of UnitTypeEnum.
//
// UnitUtil is a class of static functions over the unit code:
//
//   UnitUtil::ToString(kUnitType_Foot);             // "Foot"
//   UnitUtil::ScaleFactorToCM(kUnitType_Foot);      // 30.48 centimetres
//   UnitUtil::UnitTypeToQuillonUnitTypeId(kUnitType_Meter);
//                                // "halvorne.unit.unit:meters-1.0.0"
//   UnitUtil::QuillonUnitTypeIdToUnitType("halvorne.unit.unit:feet-1.0.1");
//                                // kUnitType_Foot: the version is ignored
//
// A value outside 0 to 50 is answered as no unit: "UnknownUnit", no kind,
// factor 1.0, no identifier. The tables behind these functions are constants
// of the library, so every function may be called from any thread.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/UTFString.h"
#include "zel/geometry/UnitTypeEnum.h"

namespace Zel {

class ZEL_API UnitUtil {
 public:
  UnitUtil() = delete;

  // The unit's English name ("Meter", "Kilometers", "PriterPoint", ...);
  // "UnknownUnit" for no unit and for values outside 1 to 50.
  static UTF8String ToString(UnitTypeEnum unit);

  static bool IsLengthUnit(UnitTypeEnum unit);  // 1 to 33
  static bool IsAngleUnit(UnitTypeEnum unit);   // 34 and 35
  static bool IsMassUnit(UnitTypeEnum unit);    // 36 to 43
  static bool IsTimeUnit(UnitTypeEnum unit);    // 44 to 50

  // Centimetres per unit of a length; 1.0 for every other value.
  static double ScaleFactorToCM(UnitTypeEnum unit);
  // Kilograms per unit of a mass; 1.0 for every other value.
  static double ScaleFactorToKG(UnitTypeEnum unit);

  // The symbol, lower-case name and metres per unit of a length unit. False,
  // with the outputs left as they were, for every other value.
  static bool LinearUnitInfo(UnitTypeEnum unit, UTF16String& symbol, UTF16String& name,
                             double& metresPerUnit);
  // The same for the two angle units, in radians per unit.
  static bool AngularUnitInfo(UnitTypeEnum unit, UTF16String& symbol, UTF16String& name,
                              double& radiansPerUnit);

  // Snaps a custom length unit, factor times unit, to the standard length
  // unit of the same size, or else to the millimetre, centimetre or metre
  // near it, with standardFactor standard units per custom unit:
  //
  //   CustomUnitToStandardUnit(kUnitType_Inch, 12.0, u, f);   // foot, 1.0
  //   CustomUnitToStandardUnit(kUnitType_Meter, 2.0, u, f);   // metre, 2.0
  //
  // Always sets standardUnit to no unit and standardFactor to factor first.
  // Answers false, with those values, when unit is not a length, when factor
  // is not positive, or when the size of the custom unit is not a finite
  // number of centimetres.
  static bool CustomUnitToStandardUnit(UnitTypeEnum unit, const double& factor,
                                       UnitTypeEnum& standardUnit, double& standardFactor);

  // The unit of a unit-type identifier, "halvorne.unit.unit:" followed by a
  // unit name; everything from the first hyphen on (the version suffix) is
  // ignored. The comparison is exact and case-sensitive; an identifier that
  // names no unit gives kUnitType_Null.
  static UnitTypeEnum QuillonUnitTypeIdToUnitType(const UTF8String& id);
  // The unit-type identifier of a unit with the version suffix "-1.0.0";
  // the empty string for the units that have no identifier.
  static UTF8String UnitTypeToQuillonUnitTypeId(UnitTypeEnum unit);
};

}  // namespace Zel
