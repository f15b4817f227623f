// The unit code of every length, angle, mass and time quantity that crosses
// the library's interfaces: the length unit of files, components and meshes,
// display units, the target unit of unit scaling, the units of change keys.
//
// The values are stored in files and settings, so they never change: 0 is no
// unit, 1 to 33 are lengths, 34 and 35 angles, 36 to 43 masses and 44 to 50
// times. Lengths convert through the centimetre and masses through the
// kilogram (UnitUtil.h). The fixed 32-bit underlying type keeps values that
// a newer writer may store well defined; UnitUtil answers them as no unit.
#pragma once

#include <cstdint>

namespace Zel {

enum UnitTypeEnum : int32_t {
  kUnitType_Null = 0,

  // Metric lengths, largest first.
  kUnitType_YottaMeter = 1,
  kUnitType_ZettaMeter = 2,
  kUnitType_ExaMeter = 3,
  kUnitType_PetaMeter = 4,
  kUnitType_TeraMeter = 5,
  kUnitType_GigaMeter = 6,
  kUnitType_MegaMeter = 7,
  kUnitType_Kilometer = 8,
  kUnitType_HectoMeter = 9,
  kUnitType_DecaMeter = 10,
  kUnitType_Meter = 11,
  kUnitType_DeciMeter = 12,
  kUnitType_Centimeter = 13,
  kUnitType_Millimeter = 14,
  kUnitType_Micron = 15,
  kUnitType_NanoMeter = 16,
  kUnitType_PicoMeter = 17,
  kUnitType_FemtoMeter = 18,
  kUnitType_AttoMeter = 19,
  kUnitType_ZeptoMeter = 20,
  kUnitType_YoctoMeter = 21,

  // Other lengths.
  kUnitType_PrinterPoint = 22,  // 1/72 inch
  kUnitType_PrinterPica = 23,   // 12 points
  kUnitType_NauticalMile = 24,
  kUnitType_AstronomicalUnit = 25,
  kUnitType_LightYear = 26,
  kUnitType_Parsec = 27,
  kUnitType_Inch = 28,
  kUnitType_Mil = 29,  // 1/1000 inch
  kUnitType_Microinch = 30,
  kUnitType_Foot = 31,
  kUnitType_Yard = 32,
  kUnitType_Mile = 33,

  // Angles.
  kUnitType_Radian = 34,
  kUnitType_Degree = 35,

  // Masses.
  kUnitType_Milligram = 36,
  kUnitType_Gram = 37,
  kUnitType_Kilogram = 38,
  kUnitType_Tonne = 39,
  kUnitType_Pound = 40,
  kUnitType_Ounce = 41,
  kUnitType_Slug = 42,
  kUnitType_Ton = 43,  // the US short ton

  // Times.
  kUnitType_Millisecond = 44,
  kUnitType_Second = 45,
  kUnitType_Minute = 46,
  kUnitType_Hour = 47,
  kUnitType_Day = 48,
  kUnitType_Week = 49,
  kUnitType_Year = 50,
};

}  // namespace Zel
