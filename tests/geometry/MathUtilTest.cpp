// Tolerant comparisons, the greatest common divisor and the array operations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "zel/geometry/MathUtil.h"
#include "zel/geometry/Position.h"
#include "zel/geometry/Vector.h"

namespace Zel {
namespace {

// Checks the tolerance and vector helpers of MathUtil against values worked out by hand. Scalar
// comparison, divisor and coincidence cases sit in tables whose rows hold inputs and expected
// results, so a new case is one more row; the streamed operands identify a failing row. The array
// helpers work in place, so those tests also pin what stays untouched. EXPECT_EQ demands an exact
// result, while EXPECT_DOUBLE_EQ allows a few units of rounding.
struct ScalarCase {
  double a, b, tol;
  bool equal, greater, less;
};

// No row expects more than one of the three answers, and NaN gets none. With 3, 3 and tolerance -1
// all three are false, so greater-than cannot be just a - b > tol, which would give 0 > -1.
TEST(MathUtilTest, ScalarComparisonsAreInclusive) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const ScalarCase cases[] = {
      {1.0, 1.5, 0.5, true, false, false},  // a difference equal to tol is equal
      {1.0, 1.5, std::nextafter(0.5, 0.0), false, false, true},
      {2.0, 1.0, 1.0, true, false, false},
      {1.0, 2.0, 1.0, true, false, false},
      {2.5, 1.0, 1.0, false, true, false},
      {1.0, 2.5, 1.0, false, false, true},
      {3.0, 3.0, 0.0, true, false, false},
      {3.0, 3.0, -1.0, false, false, false},  // a negative tolerance: nothing equal
      {4.0, 3.0, -1.0, false, true, false},
      {nan, 1.0, 1.0, false, false, false},
  };
  for (const ScalarCase& c : cases) {
    EXPECT_EQ(MathUtil::IsEqual(c.a, c.b, c.tol), c.equal) << c.a << " " << c.b << " " << c.tol;
    EXPECT_EQ(MathUtil::IsGreaterThan(c.a, c.b, c.tol), c.greater) << c.a << " " << c.b << " " << c.tol;
    EXPECT_EQ(MathUtil::IsLessThan(c.a, c.b, c.tol), c.less) << c.a << " " << c.b << " " << c.tol;
  }
}

// The sign follows Euclid's algorithm with C++ remainders, which take the dividend's sign: 12 % -8
// is 4 and -8 % 4 is 0, giving 4, whereas -12 % 8 is -4, giving -4. A zero operand yields the
// other one unchanged.
TEST(MathUtilTest, GreatestCommonDivisorTable) {
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  const int32_t cases[][3] = {
      {0, 0, 0},   {7, 0, 7},     {0, 7, 7},          {12, 18, 6},
      {-4, -6, -2}, {12, -8, 4},  {-12, 8, -4},       {17, 5, 1},
      // The remainder of the smallest value by -1 would trap in the machine.
      {kMin, -1, -1}, {-1, kMin, -1}, {kMin, kMin, kMin}, {kMin, 0, kMin},
      {kMin, 6, -2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MathUtil::GreatestCommonDivisor(c[0], c[1]), c[2]) << c[0] << ", " << c[1];
  }
}

TEST(MathUtilTest, NormalizeLeavesShortVectorsAlone) {
  double x = 1e-14, y = 0, z = 0;
  MathUtil::Normalize(x, y, z);
  EXPECT_EQ(x, 1e-14);
  x = 3, y = 0, z = 4;
  MathUtil::Normalize(x, y, z);
  EXPECT_EQ(x, 0.6);
  EXPECT_EQ(y, 0.0);
  EXPECT_EQ(z, 0.8);
  EXPECT_EQ(MathUtil::VectorLength(2, 3, 6), 7.0);
}

TEST(MathUtilTest, CrossProductMayWriteOverItsInput) {
  double a[3] = {1, 2, 3};
  const double b[3] = {4, 5, 6};
  // The result must be held back until all components are computed: with a[0] already overwritten
  // by -3, the second would come out as 3*4 + 3*6 = 30 instead of 6.
  MathUtil::CrossProduct(a, b, a);
  EXPECT_EQ(a[0], -3.0);
  EXPECT_EQ(a[1], 6.0);
  EXPECT_EQ(a[2], -3.0);
}

TEST(MathUtilTest, ProjectPointToPlane) {
  const double origin[3] = {0, 0, 0};
  // The normal need not have unit length. The offset along it is 3*2 = 6, divided by the squared
  // length 4 and multiplied by 2 gives the step of 3 down to the plane.
  const double normal[3] = {0, 0, 2};
  double point[3] = {1, 2, 3};
  MathUtil::ProjectPointToPlane(origin, normal, point);
  EXPECT_EQ(point[0], 1.0);
  EXPECT_EQ(point[1], 2.0);
  EXPECT_EQ(point[2], 0.0);

  const double offset[3] = {5, 5, 1};
  const double slanted[3] = {1, 1, 0};
  double q[3] = {0, 0, 7};
  MathUtil::ProjectPointToPlane(offset, slanted, q);
  EXPECT_DOUBLE_EQ(q[0], 5.0);
  EXPECT_DOUBLE_EQ(q[1], 5.0);
  EXPECT_EQ(q[2], 7.0);

  // A normal this short counts as having no direction, so the point stays where it is.
  const double tiny[3] = {0, 0, 1e-7};
  double unchanged[3] = {1, 2, 3};
  MathUtil::ProjectPointToPlane(origin, tiny, unchanged);
  EXPECT_EQ(unchanged[2], 3.0);
}

// One expected answer serves both the point and the vector comparison, which must agree.
struct SameCase {
  Position a, b;
  double tol;
  bool same;
};

TEST(MathUtilTest, SamePointAndSameVectorAreInclusive) {
  const SameCase cases[] = {
      {Position(1, 2, 3), Position(1, 2, 3), 0.0, true},
      {Position(1, 2, 3), Position(1, 2, 3), -1e-300, false},
      {Position(0, 0, 0), Position(0.5, 0, 0), 0.5, true},  // distance equal to tol
      {Position(0, 0, 0), Position(0, 0, -0.5), 0.5, true},
      {Position(0, 0, 0), Position(0.5, 0, 0), std::nextafter(0.5, 0.0), false},
      {Position(0, 0, 0), Position(0.25, 0.25, 0.25), 0.25, false},  // each within, distance not
      {Position(0, 0, 0), Position(0.25, 0.25, 0.25), 0.5, true},
      {Position(1e-11, 0, 0), Position(0, 0, 0), MathUtil::kVECLENTOLERANCE, true},
  };
  for (const SameCase& c : cases) {
    EXPECT_EQ(MathUtil::SamePoint(c.a, c.b, c.tol), c.same) << c.b.X() << " tol " << c.tol;
    EXPECT_EQ(MathUtil::SameVector(c.a.Vec(), c.b.Vec(), c.tol), c.same) << c.b.X() << " tol " << c.tol;
  }
}

TEST(MathUtilTest, VectorAngle) {
  EXPECT_DOUBLE_EQ(MathUtil::VectorAngle(Vector(1, 0, 0), Vector(0, 1, 0)), MathUtil::kPI / 2);
  // Null vectors have no angle; the result is zero, not NaN.
  EXPECT_EQ(MathUtil::VectorAngle(Vector(0, 0, 0), Vector(0, 0, 0)), 0.0);
  EXPECT_EQ(MathUtil::VectorAngle(Vector(2, 0, 0), Vector(5, 0, 0)), 0.0);
  EXPECT_DOUBLE_EQ(MathUtil::VectorAngle(Vector(1, 0, 0), Vector(-3, 0, 0)), MathUtil::kPI);
  EXPECT_DOUBLE_EQ(MathUtil::VectorAngle(Vector(1, 0, 0), Vector(1, 1, 0)), MathUtil::kPI / 4);
}

TEST(MathUtilTest, Constants) {
  static_assert(MathUtil::kZEROTOLERANCE == 1e-13 && MathUtil::kVECLENTOLERANCE == 1e-10 &&
                MathUtil::kVECLENSQTOLERANCE == 1e-20 && MathUtil::kLINEARTOLERANCE == 1e-6 &&
                MathUtil::kANGULARTOLERANCE == 1e-7 && MathUtil::kPARAMTOLERANCE == 1e-8 &&
                MathUtil::kKNOTTOLERANCE == 1e-10);
  EXPECT_EQ(MathUtil::kPI, std::acos(-1.0));
  EXPECT_DOUBLE_EQ(MathUtil::kRADIANRATIO * 180.0, MathUtil::kPI);
}

}  // namespace
}  // namespace Zel
