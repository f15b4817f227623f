// The unit tables and the functions over them.
//
// Every table is a constant expression: the compiler lays it out in read-only
// data, so there is nothing to build at run time, no first-call race and
// nothing to tear down at unload.
#include "zel/geometry/UnitUtil.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "zel/geometry/MathUtil.h"

namespace Zel {
namespace {

enum class Kind { kNone, kLength, kAngle, kMass, kTime };

// One unit. factor is centimetres per unit for a length, kilograms per unit
// for a mass and unused otherwise; the info fields are those of the length
// and angle records handed to hosts (metres or radians per unit); idName is
// the unit's name in the unit-type identifiers, empty when it has none.
struct UnitRecord {
  std::string_view name;
  Kind kind;
  double factor;
  std::u16string_view infoName;
  std::u16string_view infoSymbol;
  double infoFactor;
  std::string_view idName;
};

constexpr double kNoFactor = 1.0;

// Indexed by the unit value. The names and symbols are stored texts that
// hosts and files compare against, misspellings included.
constexpr std::array<UnitRecord, 51> kUnits{{
    {"UnknownUnit", Kind::kNone, kNoFactor, u"", u"", 0.0, ""},
    {"YottaMeter", Kind::kLength, 1e26, u"yottameter", u"Ym", 1e24, ""},
    {"ZettaMeter", Kind::kLength, 1e23, u"zettameter", u"Zm", 1e21, ""},
    {"ExaMeter", Kind::kLength, 1e20, u"exaameter", u"Em", 1e18, ""},
    {"PetaMeter", Kind::kLength, 1e17, u"petameter", u"Pm", 1e15, ""},
    {"TeraMeter", Kind::kLength, 1e14, u"terameter", u"Tm", 1e12, ""},
    {"GigaMeter", Kind::kLength, 1e11, u"gigameter", u"Gm", 1e9, ""},
    {"MegaMeter", Kind::kLength, 1e8, u"megameter", u"Mm", 1e6, ""},
    {"Kilometers", Kind::kLength, 1e5, u"kilometer", u"km", 1000.0, "kilometers"},
    {"HectoMeter", Kind::kLength, 1e4, u"hectometer", u"hm", 100.0, ""},
    {"DecaMeter", Kind::kLength, 1000.0, u"decameter", u"dam", 10.0, ""},
    {"Meter", Kind::kLength, 100.0, u"meter", u"m", 1.0, "meters"},
    {"DeciMeter", Kind::kLength, 10.0, u"decimeter", u"dm", 0.1, ""},
    {"Centimeter", Kind::kLength, 1.0, u"centimeter", u"cm", 0.01, "centimeters"},
    {"Millimeter", Kind::kLength, 0.1, u"millimeter", u"mm", 0.001, "millimeters"},
    {"Micron", Kind::kLength, 1e-4, u"micrometer", u"\u03BCmeter", 1e-6, "microns"},
    {"NanoMeter", Kind::kLength, 1e-7, u"nanometer", u"nm", 1e-9, "nanometers"},
    {"PicoMeter", Kind::kLength, 1e-10, u"picometer", u"pm", 1e-12, ""},
    {"FemtoMeter", Kind::kLength, 1e-13, u"femtometer", u"fm", 1e-15, ""},
    {"AttoMeter", Kind::kLength, 1e-16, u"attometer", u"am", 1e-18, ""},
    {"ZeptoMeter", Kind::kLength, 1e-19, u"zeptometer", u"zm", 1e-21, ""},
    {"YoctoMeter", Kind::kLength, 1e-22, u"yoctometer", u"ym", 1e-24, ""},
    {"PriterPoint", Kind::kLength, 0.035277777777777776, u"point", u"pt", 0.00035277777777777776, ""},
    {"PriterPica", Kind::kLength, 0.42333333333333334, u"pica", u"pc", 0.004233333333333333, ""},
    {"NauticalMile", Kind::kLength, 185200.0, u"nautical mile", u"NM", 1852.0, "nauticalMiles"},
    {"Astronomical", Kind::kLength, 14959787000000.0, u"astronomical unit", u"au", 149597870000.0, ""},
    {"Lightyears", Kind::kLength, 9.4607304725808e17, u"light-year", u"ly", 9460730472580800.0, ""},
    {"Parsecs", Kind::kLength, 3.08567758e18, u"parsec", u"pc", 3.08567758e16, ""},
    {"Inch", Kind::kLength, 2.54, u"inch", u"in", 0.0254, "inches"},
    {"Mil", Kind::kLength, 0.00254, u"milliinch", u"mil", 2.54e-5, "mils"},
    {"Microinch", Kind::kLength, 2.54e-6, u"microinch", u"uin", 2.54e-8, "microinches"},
    {"Foot", Kind::kLength, 30.48, u"foot", u"ft", 0.3048, "feet"},
    {"Yard", Kind::kLength, 91.44, u"yard", u"yd", 0.9144, "yards"},
    {"Mile", Kind::kLength, 160934.4, u"mile", u"mi", 1609.344, "miles"},
    {"Radian", Kind::kAngle, kNoFactor, u"radian", u"rad", 1.0, "radians"},
    {"Degree", Kind::kAngle, kNoFactor, u"degree", u"deg", 0.017453292519943295, "degrees"},
    {"Miligram", Kind::kMass, 1e-6, u"", u"", 0.0, "milligrams"},
    {"Gram", Kind::kMass, 0.001, u"", u"", 0.0, "grams"},
    {"Kilogram", Kind::kMass, 1.0, u"", u"", 0.0, "kilograms"},
    {"Tonne", Kind::kMass, 1000.0, u"", u"", 0.0, "tonnes"},
    {"Pound", Kind::kMass, 0.45359237, u"", u"", 0.0, "poundsMass"},
    {"Ounce", Kind::kMass, 0.0283495, u"", u"", 0.0, "ouncesMass"},
    {"Slug", Kind::kMass, 14.5939, u"", u"", 0.0, "slugs"},
    {"Ton", Kind::kMass, 907.18474, u"", u"", 0.0, "usTonnesMass"},
    {"MiliSecond", Kind::kTime, kNoFactor, u"", u"", 0.0, "milliseconds"},
    {"Second", Kind::kTime, kNoFactor, u"", u"", 0.0, "seconds"},
    {"Minute", Kind::kTime, kNoFactor, u"", u"", 0.0, "minutes"},
    {"Hour", Kind::kTime, kNoFactor, u"", u"", 0.0, "hours"},
    {"Day", Kind::kTime, kNoFactor, u"", u"", 0.0, ""},
    {"Week", Kind::kTime, kNoFactor, u"", u"", 0.0, ""},
    {"Year", Kind::kTime, kNoFactor, u"", u"", 0.0, ""},
}};

constexpr bool TableIsInValueOrder() {
  // Spot checks that catch a row dropped or moved.
  return kUnits[kUnitType_Kilometer].name == "Kilometers" && kUnits[kUnitType_Mile].name == "Mile" &&
         kUnits[kUnitType_Radian].kind == Kind::kAngle && kUnits[kUnitType_Ton].name == "Ton" &&
         kUnits[kUnitType_Year].name == "Year";
}
static_assert(TableIsInValueOrder());

constexpr std::string_view kIdPrefix = "halvorne.unit.unit:";
constexpr std::string_view kIdVersion = "-1.0.0";

// The row of a unit; the no-unit row for values outside the table.
constexpr const UnitRecord& Record(UnitTypeEnum unit) {
  const auto index = static_cast<size_t>(static_cast<uint32_t>(unit));
  return index < kUnits.size() ? kUnits[index] : kUnits[0];
}

UTF16String ToUTF16(std::u16string_view text) { return UTF16String(text.data(), text.size()); }

bool InfoOf(UnitTypeEnum unit, Kind kind, UTF16String& symbol, UTF16String& name, double& factor) {
  const UnitRecord& r = Record(unit);
  if (r.kind != kind) return false;
  // Build both strings first, so that a failed allocation leaves the outputs alone.
  UTF16String s = ToUTF16(r.infoSymbol);
  UTF16String n = ToUTF16(r.infoName);
  symbol = std::move(s);
  name = std::move(n);
  factor = r.infoFactor;
  return true;
}

// The standard sizes that a custom unit snaps to, in the order they are
// tried, each with the slack it is matched with.
struct Snap {
  double sizeCM;
  double tolerance;
  UnitTypeEnum unit;
};

constexpr Snap kSnaps[] = {
    {1.0, 1e-5, kUnitType_Centimeter},
    {100.0, 0.001, kUnitType_Meter},
    {0.0001, 1e-9, kUnitType_Micron},
    {2.54, 1e-5, kUnitType_Inch},
    {30.48, 0.0001, kUnitType_Foot},
    {160934.4, 1.0, kUnitType_Mile},
    {0.00254, 1e-8, kUnitType_Mil},
    {2.54e-6, 1e-11, kUnitType_Microinch},
    {10.0, 0.0001, kUnitType_DeciMeter},
    {0.1, 1e-6, kUnitType_Millimeter},
    {1000.0, 0.01, kUnitType_DecaMeter},
    {10000.0, 0.01, kUnitType_HectoMeter},
    {100000.0, 0.1, kUnitType_Kilometer},
    {1e26, 1e21, kUnitType_YottaMeter},
    {1e23, 1e18, kUnitType_ZettaMeter},
    {1e20, 1e15, kUnitType_ExaMeter},
    {1e17, 1e12, kUnitType_PetaMeter},
    {1e14, 1e9, kUnitType_TeraMeter},
    {1e11, 1e6, kUnitType_GigaMeter},
    {1e-10, 1e-15, kUnitType_PicoMeter},
    {1e-13, 1e-18, kUnitType_FemtoMeter},
    {1e-16, 1e-21, kUnitType_AttoMeter},
    {1e-19, 1e-24, kUnitType_ZeptoMeter},
    {1e-22, 1e-27, kUnitType_YoctoMeter},
    {1e8, 1000.0, kUnitType_MegaMeter},
    {1e-7, 1e-12, kUnitType_NanoMeter},
    {91.44, 0.001, kUnitType_Yard},
    {0.035277777777777776, 1e-7, kUnitType_PrinterPoint},
    {0.42333333333333334, 1e-6, kUnitType_PrinterPica},
    {185200.0, 1.0, kUnitType_NauticalMile},
    {14959787000000.0, 1e8, kUnitType_AstronomicalUnit},
    {9.4607304725808e17, 1e13, kUnitType_LightYear},
    {3.08567758e18, 1e13, kUnitType_Parsec},
};

// The millimetre, centimetre or metre nearest a size that matched no
// standard unit.
UnitTypeEnum NearestCommonUnit(double c) {
  if (MathUtil::IsLessThan(c, 0.1, 1e-6)) return kUnitType_Millimeter;
  if (MathUtil::IsLessThan(c, 1.0, 1e-5) && MathUtil::IsGreaterThan(c, 0.1, 1e-6))
    return kUnitType_Centimeter;
  if (MathUtil::IsGreaterThan(c, 1.0, 1e-5)) return kUnitType_Meter;
  return kUnitType_Null;
}

}  // namespace

UTF8String UnitUtil::ToString(UnitTypeEnum unit) {
  const std::string_view name = Record(unit).name;
  return UTF8String(name.data(), name.size());
}

bool UnitUtil::IsLengthUnit(UnitTypeEnum unit) { return Record(unit).kind == Kind::kLength; }
bool UnitUtil::IsAngleUnit(UnitTypeEnum unit) { return Record(unit).kind == Kind::kAngle; }
bool UnitUtil::IsMassUnit(UnitTypeEnum unit) { return Record(unit).kind == Kind::kMass; }
bool UnitUtil::IsTimeUnit(UnitTypeEnum unit) { return Record(unit).kind == Kind::kTime; }

double UnitUtil::ScaleFactorToCM(UnitTypeEnum unit) {
  const UnitRecord& r = Record(unit);
  return r.kind == Kind::kLength ? r.factor : 1.0;
}

double UnitUtil::ScaleFactorToKG(UnitTypeEnum unit) {
  const UnitRecord& r = Record(unit);
  return r.kind == Kind::kMass ? r.factor : 1.0;
}

bool UnitUtil::LinearUnitInfo(UnitTypeEnum unit, UTF16String& symbol, UTF16String& name,
                              double& metresPerUnit) {
  return InfoOf(unit, Kind::kLength, symbol, name, metresPerUnit);
}

bool UnitUtil::AngularUnitInfo(UnitTypeEnum unit, UTF16String& symbol, UTF16String& name,
                               double& radiansPerUnit) {
  return InfoOf(unit, Kind::kAngle, symbol, name, radiansPerUnit);
}

bool UnitUtil::CustomUnitToStandardUnit(UnitTypeEnum unit, const double& factor,
                                        UnitTypeEnum& standardUnit, double& standardFactor) {
  // Read factor before writing: the caller may pass standardFactor as factor.
  const double f = factor;
  standardUnit = kUnitType_Null;
  standardFactor = f;
  // A mass or a time has no length to snap to; !(f > 0) also refuses NaN.
  if (!IsLengthUnit(unit) || !(f > 0.0)) return false;
  const double c = ScaleFactorToCM(unit) * f;
  if (!std::isfinite(c)) return false;

  UnitTypeEnum snapped = kUnitType_Null;
  for (const Snap& s : kSnaps) {
    if (MathUtil::IsEqual(c, s.sizeCM, s.tolerance)) {
      snapped = s.unit;
      break;
    }
  }
  if (snapped == kUnitType_Null) snapped = NearestCommonUnit(c);
  standardUnit = snapped;
  standardFactor = c / ScaleFactorToCM(snapped);
  return true;
}

UnitTypeEnum UnitUtil::QuillonUnitTypeIdToUnitType(const UTF8String& id) {
  std::string_view text(id.Value(), id.Length());
  text = text.substr(0, text.find('-'));
  if (!text.starts_with(kIdPrefix)) return kUnitType_Null;
  const std::string_view name = text.substr(kIdPrefix.size());
  if (name.empty()) return kUnitType_Null;
  for (size_t i = 0; i < kUnits.size(); ++i) {
    if (kUnits[i].idName == name) return static_cast<UnitTypeEnum>(i);
  }
  return kUnitType_Null;
}

UTF8String UnitUtil::UnitTypeToQuillonUnitTypeId(UnitTypeEnum unit) {
  const std::string_view name = Record(unit).idName;
  if (name.empty()) return UTF8String();
  UTF8String id(kIdPrefix.data(), kIdPrefix.size());
  id.Append(name.data(), name.size());
  id.Append(kIdVersion.data(), kIdVersion.size());
  return id;
}

}  // namespace Zel
