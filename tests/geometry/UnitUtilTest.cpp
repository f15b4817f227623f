// The unit table, custom-unit snapping, unit-type identifiers and UnitInfo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <utility>

#include "zel/geometry/UnitInfo.h"
#include "zel/geometry/UnitUtil.h"

namespace Zel {
namespace {

// A unit has at most one kind. The table test compares all four predicates with this value, so a
// unit that answered to two kinds would fail.
enum class K { kNone, kLength, kAngle, kMass, kTime };

// The value is a plain number, so a row pins the numeric value of a unit and not just its
// enumerator. A factor of 1.0 also stands for "does not apply": Radian has 1.0 in toCM just as
// Centimeter does, so the factor alone does not tell whether a unit is a length.
struct UnitRow {
  int value;
  const char* name;
  K kind;
  double toCM;
  double toKG;
};

// Every unit value with its name, kind and both scale factors.
constexpr UnitRow kRows[] = {
    {0, "UnknownUnit", K::kNone, 1.0, 1.0},
    {1, "YottaMeter", K::kLength, 1e26, 1.0},
    {2, "ZettaMeter", K::kLength, 1e23, 1.0},
    {3, "ExaMeter", K::kLength, 1e20, 1.0},
    {4, "PetaMeter", K::kLength, 1e17, 1.0},
    {5, "TeraMeter", K::kLength, 1e14, 1.0},
    {6, "GigaMeter", K::kLength, 1e11, 1.0},
    {7, "MegaMeter", K::kLength, 1e8, 1.0},
    {8, "Kilometers", K::kLength, 1e5, 1.0},
    {9, "HectoMeter", K::kLength, 1e4, 1.0},
    {10, "DecaMeter", K::kLength, 1000.0, 1.0},
    {11, "Meter", K::kLength, 100.0, 1.0},
    {12, "DeciMeter", K::kLength, 10.0, 1.0},
    {13, "Centimeter", K::kLength, 1.0, 1.0},
    {14, "Millimeter", K::kLength, 0.1, 1.0},
    {15, "Micron", K::kLength, 1e-4, 1.0},
    {16, "NanoMeter", K::kLength, 1e-7, 1.0},
    {17, "PicoMeter", K::kLength, 1e-10, 1.0},
    {18, "FemtoMeter", K::kLength, 1e-13, 1.0},
    {19, "AttoMeter", K::kLength, 1e-16, 1.0},
    {20, "ZeptoMeter", K::kLength, 1e-19, 1.0},
    {21, "YoctoMeter", K::kLength, 1e-22, 1.0},
    {22, "PriterPoint", K::kLength, 0.035277777777777776, 1.0},
    {23, "PriterPica", K::kLength, 0.42333333333333334, 1.0},
    {24, "NauticalMile", K::kLength, 185200.0, 1.0},
    {25, "Astronomical", K::kLength, 14959787000000.0, 1.0},
    {26, "Lightyears", K::kLength, 9.4607304725808e17, 1.0},
    {27, "Parsecs", K::kLength, 3.08567758e18, 1.0},
    {28, "Inch", K::kLength, 2.54, 1.0},
    {29, "Mil", K::kLength, 0.00254, 1.0},
    {30, "Microinch", K::kLength, 2.54e-6, 1.0},
    {31, "Foot", K::kLength, 30.48, 1.0},
    {32, "Yard", K::kLength, 91.44, 1.0},
    {33, "Mile", K::kLength, 160934.4, 1.0},
    {34, "Radian", K::kAngle, 1.0, 1.0},
    {35, "Degree", K::kAngle, 1.0, 1.0},
    {36, "Miligram", K::kMass, 1.0, 1e-6},
    {37, "Gram", K::kMass, 1.0, 0.001},
    {38, "Kilogram", K::kMass, 1.0, 1.0},
    {39, "Tonne", K::kMass, 1.0, 1000.0},
    {40, "Pound", K::kMass, 1.0, 0.45359237},
    {41, "Ounce", K::kMass, 1.0, 0.0283495},
    {42, "Slug", K::kMass, 1.0, 14.5939},
    {43, "Ton", K::kMass, 1.0, 907.18474},
    {44, "MiliSecond", K::kTime, 1.0, 1.0},
    {45, "Second", K::kTime, 1.0, 1.0},
    {46, "Minute", K::kTime, 1.0, 1.0},
    {47, "Hour", K::kTime, 1.0, 1.0},
    {48, "Day", K::kTime, 1.0, 1.0},
    {49, "Week", K::kTime, 1.0, 1.0},
    {50, "Year", K::kTime, 1.0, 1.0},
};

// Building from pointer and length keeps embedded zero characters, which a copy up to the first
// zero would cut off.
std::string Str(const UTF8String& s) { return std::string(s.Value(), s.Length()); }
std::u16string Str(const UTF16String& s) { return std::u16string(s.Value(), s.Length()); }

// Lets the tests walk through units by number and pass numbers that lie outside the table.
UnitTypeEnum U(int value) { return static_cast<UnitTypeEnum>(value); }

TEST(UnitUtilTest, EveryUnitHasItsNameKindAndScaleFactors) {
  // Stops the build when a row is added or dropped without adjusting the count. The rows run from
  // 0 to 50.
  static_assert(std::size(kRows) == 51);
  for (const UnitRow& row : kRows) {
    const UnitTypeEnum u = U(row.value);
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Str(UnitUtil::ToString(u)), row.name);
    EXPECT_EQ(UnitUtil::IsLengthUnit(u), row.kind == K::kLength);
    EXPECT_EQ(UnitUtil::IsAngleUnit(u), row.kind == K::kAngle);
    EXPECT_EQ(UnitUtil::IsMassUnit(u), row.kind == K::kMass);
    EXPECT_EQ(UnitUtil::IsTimeUnit(u), row.kind == K::kTime);
    // Exact: the factors are the stored constants, not computed values.
    EXPECT_EQ(UnitUtil::ScaleFactorToCM(u), row.toCM);
    EXPECT_EQ(UnitUtil::ScaleFactorToKG(u), row.toKG);
  }
}

TEST(UnitUtilTest, ValuesOutsideTheTableAreNoUnit) {
  // 51 is the first number past the table. The negative ones check the lower end, where a test
  // against the upper bound alone would let a signed value through.
  for (int value : {51, 52, 1000, -1, std::numeric_limits<int32_t>::min()}) {
    const UnitTypeEnum u = U(value);
    EXPECT_EQ(Str(UnitUtil::ToString(u)), "UnknownUnit");
    EXPECT_FALSE(UnitUtil::IsLengthUnit(u) || UnitUtil::IsAngleUnit(u) || UnitUtil::IsMassUnit(u) ||
                 UnitUtil::IsTimeUnit(u));
    // A factor of 1.0 means that multiplying by it leaves a number of unknown unit as it is,
    // instead of turning it into zero.
    EXPECT_EQ(UnitUtil::ScaleFactorToCM(u), 1.0);
    EXPECT_EQ(UnitUtil::ScaleFactorToKG(u), 1.0);
    EXPECT_EQ(Str(UnitUtil::UnitTypeToQuillonUnitTypeId(u)), "");
  }
}

TEST(UnitUtilTest, LengthInfoAgreesWithTheCentimetreFactor) {
  // 1 to 33 is the unbroken run of lengths in kRows. A length added elsewhere would need this loop
  // and the wrong-kind lists below to change as well.
  for (int value = 1; value <= 33; ++value) {
    UTF16String symbol, name;
    double metres = 0.0;
    ASSERT_TRUE(UnitUtil::LinearUnitInfo(U(value), symbol, name, metres)) << value;
    EXPECT_FALSE(symbol.IsEmpty());
    EXPECT_FALSE(name.IsEmpty());
    const double cm = UnitUtil::ScaleFactorToCM(U(value));
    // LinearUnitInfo works in metres and ScaleFactorToCM in centimetres, so the two must differ by
    // 100: a foot is 0.3048 against 30.48. The tolerance is relative because the factors span from
    // 1e-22 to 1e26, where one absolute bound would be too loose for small units and too strict
    // for large ones.
    EXPECT_NEAR(metres * 100.0, cm, cm * 1e-15) << value;
  }
}

TEST(UnitUtilTest, InfoRecordsAsStored) {
  // Serves both kinds of unit; the factor leads to metres for a length and to radians for an
  // angle.
  struct Info {
    UnitTypeEnum unit;
    const char16_t* symbol;
    const char16_t* name;
    double factor;
  };
  // A symbol does not identify a unit: pica and parsec share "pc", and the name and factor tell
  // them apart.
  const Info linear[] = {
      {kUnitType_Micron, u"\u03BCmeter", u"micrometer", 1e-6},
      {kUnitType_ExaMeter, u"Em", u"exaameter", 1e18},
      {kUnitType_Kilometer, u"km", u"kilometer", 1000.0},
      {kUnitType_PrinterPica, u"pc", u"pica", 0.004233333333333333},
      {kUnitType_Parsec, u"pc", u"parsec", 3.08567758e16},
      {kUnitType_LightYear, u"ly", u"light-year", 9460730472580800.0},
      {kUnitType_Mil, u"mil", u"milliinch", 2.54e-5},
      {kUnitType_NauticalMile, u"NM", u"nautical mile", 1852.0},
  };
  for (const Info& i : linear) {
    // Declared inside the loop so that a value left by the previous unit cannot pass for a result
    // of this one.
    UTF16String symbol, name;
    double factor = 0.0;
    ASSERT_TRUE(UnitUtil::LinearUnitInfo(i.unit, symbol, name, factor));
    EXPECT_EQ(Str(symbol), i.symbol);
    EXPECT_EQ(Str(name), i.name);
    EXPECT_EQ(factor, i.factor);
  }
  // One degree is pi / 180 = 0.01745... radians, compared exactly with the stored constant.
  const Info angular[] = {
      {kUnitType_Radian, u"rad", u"radian", 1.0},
      {kUnitType_Degree, u"deg", u"degree", 0.017453292519943295},
  };
  for (const Info& i : angular) {
    UTF16String symbol, name;
    double factor = 0.0;
    ASSERT_TRUE(UnitUtil::AngularUnitInfo(i.unit, symbol, name, factor));
    EXPECT_EQ(Str(symbol), i.symbol);
    EXPECT_EQ(Str(name), i.name);
    EXPECT_EQ(factor, i.factor);
  }
}

TEST(UnitUtilTest, InfoOfTheWrongKindLeavesTheOutputsAlone) {
  // Start values that no unit record yields here. They are checked once after both loops, so a
  // write by one of the refused calls would show up there unless a later call restored it.
  UTF16String symbol(u"s"), name(u"n");
  double factor = 7.0;
  for (int value : {0, 34, 38, 45, 51, -3}) {
    EXPECT_FALSE(UnitUtil::LinearUnitInfo(U(value), symbol, name, factor)) << value;
  }
  // 33 and 36 are the direct neighbours of the two angles 34 and 35, so a range that is one too
  // wide at either end is caught.
  for (int value : {0, 11, 33, 36, 50, 51}) {
    EXPECT_FALSE(UnitUtil::AngularUnitInfo(U(value), symbol, name, factor)) << value;
  }
  EXPECT_EQ(Str(symbol), u"s");
  EXPECT_EQ(Str(name), u"n");
  EXPECT_EQ(factor, 7.0);
}

// The first two fields are the custom unit, factor times unit. The last two are the expected
// answer, and their product describes the same length whenever ok is true.
struct SnapCase {
  UnitTypeEnum unit;
  double factor;
  bool ok;
  UnitTypeEnum standard;
  double standardFactor;
};

TEST(UnitUtilTest, CustomUnitsSnapToStandardLengths) {
  // The product is compared by size: 12 inches are 12 * 2.54 = 30.48 cm, which is the foot, so the
  // factor left over is 1. Without such a match the rest stays in the factor: 5 mm become 0.5 cm
  // and 5 cm become 0.05 m, so the unit given is not necessarily kept. The refusals include 1e300
  // yottametres, where both inputs are finite but 1e300 * 1e26 overflows.
  const SnapCase cases[] = {
      {kUnitType_Millimeter, 10.0, true, kUnitType_Centimeter, 1.0},
      {kUnitType_Inch, 12.0, true, kUnitType_Foot, 1.0},
      {kUnitType_Foot, 3.0, true, kUnitType_Yard, 1.0},
      {kUnitType_Foot, 5280.0, true, kUnitType_Mile, 1.0},
      {kUnitType_Inch, 1.0 / 72.0, true, kUnitType_PrinterPoint, 1.0},
      {kUnitType_Meter, 1000.0, true, kUnitType_Kilometer, 1.0},
      {kUnitType_Micron, 1000.0, true, kUnitType_Millimeter, 1.0},
      {kUnitType_Meter, 1852.0, true, kUnitType_NauticalMile, 1.0},
      {kUnitType_Kilometer, 1e21, true, kUnitType_YottaMeter, 1.0},
      // No standard size: the nearest of millimetre, centimetre and metre.
      {kUnitType_Meter, 2.0, true, kUnitType_Meter, 2.0},
      {kUnitType_Millimeter, 0.5, true, kUnitType_Millimeter, 0.5},
      {kUnitType_Centimeter, 5.0, true, kUnitType_Meter, 0.05},
      {kUnitType_Millimeter, 5.0, true, kUnitType_Centimeter, 0.5},
      // Refused: standardUnit none, standardFactor the factor given.
      {kUnitType_Meter, 0.0, false, kUnitType_Null, 0.0},
      {kUnitType_Meter, -1.0, false, kUnitType_Null, -1.0},
      {kUnitType_Null, 2.0, false, kUnitType_Null, 2.0},
      // A mass, a time or an angle has no length to snap to.
      {kUnitType_Kilogram, 1.0, false, kUnitType_Null, 1.0},
      {kUnitType_Gram, 100.0, false, kUnitType_Null, 100.0},
      {kUnitType_Second, 1.0, false, kUnitType_Null, 1.0},
      {kUnitType_Degree, 1.0, false, kUnitType_Null, 1.0},
      {U(51), 1.0, false, kUnitType_Null, 1.0},
      // A size that is no finite number of centimetres.
      {kUnitType_YottaMeter, 1e300, false, kUnitType_Null, 1e300},
      {kUnitType_Meter, std::numeric_limits<double>::infinity(), false, kUnitType_Null,
       std::numeric_limits<double>::infinity()},
  };
  for (const SnapCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.unit << " x " << c.factor);
    // No row expects Degree or 99, so these values reveal an output that was not written. Unlike
    // the info calls, this one writes both outputs on refusal too.
    UnitTypeEnum standard = kUnitType_Degree;
    double standardFactor = 99.0;
    EXPECT_EQ(UnitUtil::CustomUnitToStandardUnit(c.unit, c.factor, standard, standardFactor), c.ok);
    EXPECT_EQ(standard, c.standard);
    // Subtracting infinity from infinity gives NaN, so an infinite factor is compared for
    // equality. The absolute value keeps the tolerance from turning negative for the factor -1,
    // and for 0 the comparison becomes exact.
    if (std::isfinite(c.standardFactor))
      EXPECT_NEAR(standardFactor, c.standardFactor, std::fabs(c.standardFactor) * 1e-12);
    else
      EXPECT_EQ(standardFactor, c.standardFactor);
  }
}

// Kept out of the table because NaN is not equal to itself and the comparison there would fail
// even for the right answer.
TEST(UnitUtilTest, CustomUnitWithANaNFactorIsRefused) {
  UnitTypeEnum standard = kUnitType_Degree;
  double standardFactor = 99.0;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(UnitUtil::CustomUnitToStandardUnit(kUnitType_Meter, nan, standard, standardFactor));
  EXPECT_EQ(standard, kUnitType_Null);
  EXPECT_TRUE(std::isnan(standardFactor));
}

// One variable is both input and result. The function has to finish with the given 12 before it
// stores the 1, or it would go on to measure one inch instead of one foot.
TEST(UnitUtilTest, CustomUnitFactorMayAliasTheResult) {
  UnitTypeEnum standard = kUnitType_Null;
  double factor = 12.0;
  EXPECT_TRUE(UnitUtil::CustomUnitToStandardUnit(kUnitType_Inch, factor, standard, factor));
  EXPECT_EQ(standard, kUnitType_Foot);
  EXPECT_DOUBLE_EQ(factor, 1.0);
}

// The 27 units with an identifier, by the name that follows the prefix.
constexpr std::pair<int, const char*> kIds[] = {
    {8, "kilometers"},    {11, "meters"},       {13, "centimeters"},  {14, "millimeters"},
    {15, "microns"},      {16, "nanometers"},   {24, "nauticalMiles"}, {28, "inches"},
    {29, "mils"},         {30, "microinches"},  {31, "feet"},         {32, "yards"},
    {33, "miles"},        {34, "radians"},      {35, "degrees"},      {36, "milligrams"},
    {37, "grams"},        {38, "kilograms"},    {39, "tonnes"},       {40, "poundsMass"},
    {41, "ouncesMass"},   {42, "slugs"},        {43, "usTonnesMass"}, {44, "milliseconds"},
    {45, "seconds"},      {46, "minutes"},      {47, "hours"},
};

// Goes through the units and not through kIds, so a unit that is absent from the list must give an
// empty identifier, as HectoMeter (9) and Year (50) do.
TEST(UnitUtilTest, TwentySevenIdentifiersRoundTrip) {
  static_assert(std::size(kIds) == 27);
  int withId = 0;
  for (int value = 0; value <= 50; ++value) {
    const std::string id = Str(UnitUtil::UnitTypeToQuillonUnitTypeId(U(value)));
    const auto* row = std::find_if(std::begin(kIds), std::end(kIds),
                                   [&](const auto& p) { return p.first == value; });
    if (row == std::end(kIds)) {
      EXPECT_EQ(id, "") << value;
      continue;
    }
    ++withId;
    EXPECT_EQ(id, std::string("halvorne.unit.unit:") + row->second + "-1.0.0");
    // Reading the text back must give the same unit, so no two units can share an identifier.
    EXPECT_EQ(UnitUtil::QuillonUnitTypeIdToUnitType(UTF8String(id.c_str())), U(value)) << id;
    // Without a version suffix too.
    EXPECT_EQ(UnitUtil::QuillonUnitTypeIdToUnitType(
                  UTF8String((std::string("halvorne.unit.unit:") + row->second).c_str())),
              U(value));
  }
  // Shows that the loop reached the whole list. A row with a number outside 0 to 50, or one that
  // repeats an earlier number, would be skipped and leave the count short.
  EXPECT_EQ(withId, 27);
}

// The text is cut at the first hyphen and what remains has to match prefix and name in full, with
// case and spaces counting. "fee-t" is therefore read as "fee", and a leading hyphen leaves
// nothing to match. The version itself is not examined, so "feet-x-y" is still the foot.
TEST(UnitUtilTest, IdentifiersAreReadUpToTheFirstHyphen) {
  const std::pair<const char*, UnitTypeEnum> cases[] = {
      {"halvorne.unit.unit:feet", kUnitType_Foot},
      {"halvorne.unit.unit:feet-1.0.1", kUnitType_Foot},
      {"halvorne.unit.unit:feet-", kUnitType_Foot},
      {"halvorne.unit.unit:feet-x-y", kUnitType_Foot},
      {"halvorne.unit.unit:Feet", kUnitType_Null},
      {"halvorne.unit.unit:feet ", kUnitType_Null},
      {"halvorne.unit.unit:fee-t", kUnitType_Null},
      {"halvorne.unit.unit:feetfeet", kUnitType_Null},
      {"halvorne.unit.unit:", kUnitType_Null},
      {"halvorne.unit.unit:-1.0.0", kUnitType_Null},
      {"halvorne.unit.unit", kUnitType_Null},
      {"feet", kUnitType_Null},
      {"Halvorne.unit.unit:feet", kUnitType_Null},
      {"x.halvorne.unit.unit:feet", kUnitType_Null},
      {"-halvorne.unit.unit:feet", kUnitType_Null},
      {"", kUnitType_Null},
  };
  for (const auto& [id, unit] : cases) {
    EXPECT_EQ(UnitUtil::QuillonUnitTypeIdToUnitType(UTF8String(id)), unit) << id;
  }
  // An embedded zero unit is part of the text, not its end.
  const char withZero[] = "halvorne.unit.unit:feet\0-1.0.0";
  // The explicit length is the array size less the closing zero of the literal. Cutting at the
  // hyphen leaves "feet" plus a zero character, which is no unit name; code that stopped at the
  // zero would answer foot.
  EXPECT_EQ(UnitUtil::QuillonUnitTypeIdToUnitType(UTF8String(withZero, sizeof withZero - 1)),
            kUnitType_Null);
}

// A shorter constructor leaves the remaining fields at their defaults: empty texts, no prefix and
// a space wanted. The full form sets both flags against these defaults, so an ignored argument
// would show.
TEST(UnitInfoTest, ConstructorsAndDefaults) {
  const UnitInfo none;
  EXPECT_TRUE(none.UnitDisplayName().IsEmpty());
  EXPECT_TRUE(none.UnitSymbol().IsEmpty());
  EXPECT_FALSE(none.IsPrefix());
  EXPECT_TRUE(none.NeedSpace());

  const UnitInfo named(u"metre");
  EXPECT_EQ(Str(named.UnitDisplayName()), u"metre");
  EXPECT_TRUE(named.UnitSymbol().IsEmpty());
  EXPECT_TRUE(named.NeedSpace());

  const UnitInfo symbol(u"metre", u"m");
  EXPECT_EQ(Str(symbol.UnitSymbol()), u"m");
  EXPECT_FALSE(symbol.IsPrefix());

  const UnitInfo full(u"dollar", u"$", true, false);
  EXPECT_TRUE(full.IsPrefix());
  EXPECT_FALSE(full.NeedSpace());
}

TEST(UnitInfoTest, CopiesAreDeepAndMovesHandTheRecordOver) {
  UnitInfo a(u"dollar", u"$", true, false);
  // All four fields of the copy are changed afterwards. If the two objects shared one record, the
  // checks on a would see the euro.
  UnitInfo b(a);
  b.SetUnitDisplayName(u"euro");
  b.SetUnitSymbol(u"\u20AC");
  b.SetIsPrefix(false);
  b.SetNeedSpace(true);
  EXPECT_EQ(Str(a.UnitDisplayName()), u"dollar");
  EXPECT_EQ(Str(a.UnitSymbol()), u"$");
  EXPECT_TRUE(a.IsPrefix());
  EXPECT_FALSE(a.NeedSpace());

  // Assigns a to itself through a second name. An assignment that released its old record before
  // copying would lose the text here.
  UnitInfo& self = a;
  a = self;
  EXPECT_EQ(Str(a.UnitDisplayName()), u"dollar");

  // After the move b is used solely as a target until it holds a record again; its contents are
  // not read in between.
  UnitInfo c(std::move(b));
  EXPECT_EQ(Str(c.UnitSymbol()), u"\u20AC");
  b = a;  // a moved-from object may be assigned to
  EXPECT_EQ(Str(b.UnitDisplayName()), u"dollar");
  // c already holds the euro record with its prefix flag off, so the true below shows that the
  // move replaced it.
  c = std::move(b);
  EXPECT_TRUE(c.IsPrefix());
}

}  // namespace
}  // namespace Zel
