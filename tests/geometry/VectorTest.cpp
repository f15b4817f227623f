// Positions, vectors and directions: construction, normalisation, the free
// operators and the tolerant direction tests.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <random>
#include <type_traits>
#include <typeinfo>

#include "zel/geometry/Position.h"
#include "zel/geometry/UnitVector.h"
#include "zel/geometry/Vector.h"

namespace Zel {
namespace {

// Compares exactly, without tolerance, so the expected numbers must be representable results.
// Negative zero equals zero here, which matters for negated vectors. A UnitVector can be passed
// too, since it derives from Vector.
void ExpectComponents(const Vector& v, double x, double y, double z) {
  EXPECT_EQ(v.X(), x);
  EXPECT_EQ(v.Y(), y);
  EXPECT_EQ(v.Z(), z);
}

// The three input components, the expected direction and whether the input is too short to have
// one.
struct NormaliseCase {
  double x, y, z;
  double ex, ey, ez;
  bool null;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing row would be printed as raw bytes.
void PrintTo(const NormaliseCase& c, std::ostream* os) {
  *os << "(" << c.x << ", " << c.y << ", " << c.z << ")";
}

class NormaliseTest : public ::testing::TestWithParam<NormaliseCase> {};

// Every normalising path (components, array, Normalise) agrees with the table.
TEST_P(NormaliseTest, ThresholdAndResult) {
  const NormaliseCase& c = GetParam();
  const double xyz[3] = {c.x, c.y, c.z};
  for (const UnitVector& u : {UnitVector(c.x, c.y, c.z), UnitVector(xyz),
                              UnitVector::Normalise(Vector(c.x, c.y, c.z))}) {
    EXPECT_DOUBLE_EQ(u.X(), c.ex);
    EXPECT_DOUBLE_EQ(u.Y(), c.ey);
    EXPECT_DOUBLE_EQ(u.Z(), c.ez);
    EXPECT_EQ(u.IsNullUnitvec(), c.null);
    EXPECT_FALSE(std::isnan(u.X()) || std::isnan(u.Y()) || std::isnan(u.Z()));
  }
  // The plane form of the same components; long double keeps the expected
  // length finite where the double squared length overflows.
  const UnitVector2d u2(c.x, c.y);
  // The plane form drops z, so its expected values are computed here and not taken from the row:
  // (3, 0, 4) gives (1, 0) and not 0.6. An overflowing sum is infinite and therefore takes the
  // branch for a real direction.
  if (c.x * c.x + c.y * c.y < 1e-20) {
    EXPECT_TRUE(u2.IsNullUnitVec());
    EXPECT_EQ(u2.LenSq(), 0.0);
  } else {
    const long double x = c.x, y = c.y, len = std::sqrt(x * x + y * y);
    EXPECT_FALSE(u2.IsNullUnitVec());
    EXPECT_DOUBLE_EQ(u2.X(), static_cast<double>(x / len));
    EXPECT_DOUBLE_EQ(u2.Y(), static_cast<double>(y / len));
  }
}

// The first row has length 5 and gives 3 / 5 and 4 / 5. The limit on the squared length is 1e-20,
// a length of 1e-10, so the rows at 1e-11 and 1e-9 lie a factor of ten to either side of it.
INSTANTIATE_TEST_SUITE_P(
    Table, NormaliseTest,
    ::testing::Values(NormaliseCase{3, 0, 4, 0.6, 0, 0.8, false},
                      NormaliseCase{0, 0, 0, 0, 0, 0, true},
                      // Squared length 1e-22: below the threshold, so null.
                      NormaliseCase{1e-11, 0, 0, 0, 0, 0, true},
                      // Squared length 1e-18: above it, so a direction.
                      NormaliseCase{1e-9, 0, 0, 1, 0, 0, false},
                      NormaliseCase{-2, 0, 0, -1, 0, 0, false},
                      // The squared length overflows; the direction survives.
                      NormaliseCase{1e200, 0, 0, 1, 0, 0, false},
                      NormaliseCase{3e300, 0, -4e300, 0.6, 0, -0.8, false},
                      NormaliseCase{DBL_MAX, DBL_MAX, 0, M_SQRT1_2, M_SQRT1_2, 0, false}));

// A UnitVector has unit length after construction, but setters and scaling work on the bare
// components and do not restore it. Below, (1, 0, 0) becomes (1, 1, 0) and then (2, 2, 0), so code
// that edits components has to normalise again itself.
TEST(UnitVectorTest, OnlyConstructionNormalises) {
  const UnitVector empty;
  ExpectComponents(empty, 0, 0, 0);
  EXPECT_EQ(empty.Len(), 0.0);
  EXPECT_TRUE(empty.IsNullUnitvec());

  UnitVector u(1, 0, 0);
  u.SetY(1);
  ExpectComponents(u, 1, 1, 0);
  u *= 2.0;
  ExpectComponents(u, 2, 2, 0);

  ExpectComponents(-UnitVector(0, 0, 2), 0, 0, -1);
  // Flipping signs needs no division, so the null direction stays null instead of turning into
  // NaN.
  const UnitVector nullNegated = -UnitVector::kNull;
  ExpectComponents(nullNegated, 0, 0, 0);
  EXPECT_TRUE(nullNegated.IsNullUnitvec());
  const UnitVector2d flipped = -UnitVector2d(0, 3);
  EXPECT_EQ(flipped.X(), 0.0);
  EXPECT_EQ(flipped.Y(), -1.0);
}

TEST(UnitVectorTest, IsNullUnitvecNeedsSmallComponentsAndLength) {
  // A component on kZEROTOLERANCE still counts as null, one beyond it not.
  UnitVector u;
  u.Set(1e-13, 0, 0);  // component on the bound, squared length 1e-26
  EXPECT_TRUE(u.IsNullUnitvec());
  // The squared length of 4e-26 is far below the limit used in construction, so it is the bound on
  // the components that refuses this one. Building a UnitVector from the same numbers would have
  // given the null direction.
  u.Set(2e-13, 0, 0);
  EXPECT_FALSE(u.IsNullUnitvec());
  u.Set(0, 0, -1e-13);
  EXPECT_TRUE(u.IsNullUnitvec());
  UnitVector2d u2;
  u2.Set(0, 2e-13);
  EXPECT_FALSE(u2.IsNullUnitVec());
}

// Assignment copies the components and not the class. A UnitVector reached through a Vector can
// thus end up holding (5, 6, 7), which is not of unit length.
TEST(VectorTest, AssignmentKeepsTheDynamicType) {
  std::unique_ptr<Vector> v = std::make_unique<UnitVector>(1, 0, 0);
  *v = Vector(5, 6, 7);
  const Vector& assigned = *v;
  // Applied to a reference to a polymorphic class, typeid reports the object's real class and not
  // the declared one.
  EXPECT_EQ(typeid(assigned), typeid(UnitVector));
  ExpectComponents(*v, 5, 6, 7);
  Vector plain(1, 2, 3);
  plain = UnitVector::kYAxis;
  EXPECT_EQ(typeid(plain), typeid(Vector));
  ExpectComponents(plain, 0, 1, 0);
}

TEST(VectorTest, AccessorsAndArrays) {
  const double in[3] = {1, 2, 3};
  Vector v(in);
  // Indexing and X() return references into the vector, so both lines change v itself, from (1, 2,
  // 3) to (2, 2, 9).
  v[2] = 9;
  v.X() += 1;
  ExpectComponents(v, 2, 2, 9);
  double out[3] = {};
  v.AsArray(out);
  EXPECT_EQ(out[2], 9.0);
  // Set overwrites the edits above, which makes the length the root of 1 + 4 + 9.
  v.Set(in);
  EXPECT_EQ(v.Len(), std::sqrt(14.0));
  ExpectComponents(Vector(Vector2d(4, 5)), 4, 5, 0);

  Position p(in);
  p.Z() = 7;
  p.AsArray(out);
  EXPECT_EQ(out[0], 1.0);
  EXPECT_EQ(out[2], 7.0);
  ExpectComponents(p.Vec(), 1, 2, 7);
  const Position back = Vector(4, 5, 6).Pos();
  EXPECT_EQ(back.Z(), 6.0);
  EXPECT_EQ(Vector2d(1, 2).Pos().Y(), 2.0);
}

// Between two vectors * is the cross product and % the dot product; with a number * scales. Both
// bind more tightly than + and -, so mixed expressions need parentheses.
TEST(VectorTest, Operators) {
  const Vector a(1, 2, 3), b(4, 5, 6);
  // The x component is 2 * 6 - 3 * 5 = -3. Swapping the operands would flip the signs.
  ExpectComponents(a * b, -3, 6, -3);
  EXPECT_EQ(a % b, 32.0);
  ExpectComponents(UnitVector::kXAxis * UnitVector::kYAxis, 0, 0, 1);
  ExpectComponents(a + b, 5, 7, 9);
  ExpectComponents(b - a, 3, 3, 3);
  ExpectComponents(-a, -1, -2, -3);
  ExpectComponents(a * 2.0, 2, 4, 6);
  ExpectComponents(2.0 * a, 2, 4, 6);
  ExpectComponents(b / 2.0, 2, 2.5, 3);
  Vector c = a;
  (c += b) -= Vector(1, 1, 1);
  // Both compound operators acted on c itself, since += hands back a reference: 1 + 4 - 1 = 4 in
  // x. Had it returned a copy, the subtraction would be lost.
  ExpectComponents(c, 4, 6, 8);
  c /= 2.0;
  ExpectComponents(c, 2, 3, 4);
  // Division does not check for zero and follows floating-point rules, so a caller who needs
  // finite components has to test the divisor.
  ExpectComponents(a / 0.0, INFINITY, INFINITY, INFINITY);

  const Position p(1, 1, 1), q(0, 1, 3);
  // The difference of two points is a vector, while adding a vector to a point or subtracting one
  // from it gives a point again.
  ExpectComponents(p - q, 1, 0, -2);
  const Position moved = p + a;
  EXPECT_EQ(moved.Z(), 4.0);
  EXPECT_EQ((a + p).X(), 2.0);
  EXPECT_EQ((p - a).Y(), -1.0);
  EXPECT_EQ((p * 3.0).Z(), 3.0);
  EXPECT_EQ(a % p, 6.0);
  EXPECT_EQ(p % a, 6.0);
  EXPECT_EQ(Position(2, 3, 4) % UnitVector::kZAxis, 4.0);
  EXPECT_EQ(UnitVector::kYAxis % Position(2, 3, 4), 3.0);
  Position r = q;
  (r += a) -= b;
  // From (0, 1, 3), adding (1, 2, 3) and taking away (4, 5, 6) leaves (-3, -2, 0).
  EXPECT_EQ(r.X(), -3.0);
  EXPECT_EQ(r.Z(), 0.0);

  const Vector2d u(1, 2), w(3, 5);
  EXPECT_EQ(u % w, 13.0);
  EXPECT_EQ((u + w).Y(), 7.0);
  EXPECT_EQ((w - u).X(), 2.0);
  EXPECT_EQ((-u).X(), -1.0);
  EXPECT_EQ((u * 3.0).Y(), 6.0);
  EXPECT_EQ((3.0 * u).Y(), 6.0);
  EXPECT_EQ((w / 2.0).Y(), 2.5);
  const Position2d p2(1, 1);
  EXPECT_EQ((p2 - Position2d(0, 3)).Y(), -2.0);
  EXPECT_EQ((p2 + u).Y(), 3.0);
  EXPECT_EQ((u + p2).X(), 2.0);
  EXPECT_EQ((p2 - u).X(), 0.0);
  EXPECT_EQ((p2 * 2.0).X(), 2.0);
  EXPECT_EQ(p2 % u, 3.0);
  EXPECT_EQ(u % p2, 3.0);
  EXPECT_EQ(p2 % UnitVector2d::kYAxis, 1.0);
}

// The index of the component with the largest absolute value comes back through the argument. For
// (2, 2) that is 1; for (-3, 2) the sign is ignored and it is 0.
TEST(VectorTest, MaxNormTiesGoToTheLaterIndex) {
  int32_t index = -1;
  EXPECT_EQ(Vector2d(2, 2).MaxNorm(index), 2.0);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(Vector2d(-3, 2).MaxNorm(index), 3.0);
  EXPECT_EQ(index, 0);
}

struct OrthogonalCase {
  Vector v;
  double x, y, z;
};

TEST(VectorTest, OrthogonalTable) {
  // The rows fit one rule: the component after the largest, in cyclic order, becomes -1, the
  // largest becomes the quotient of those two, and the third is 0. For (2, 2, 1) the tie picks y,
  // giving (0, 1/2, -1) before scaling by 1 / sqrt(1.25). Dividing by the largest keeps the
  // quotient within 1 in size. Too short a vector gives the z axis, so the result has unit length
  // even then.
  const OrthogonalCase cases[] = {
      {Vector(1, 0, 0), 0, -1, 0},
      {Vector(0, 0, 5), -1, 0, 0},
      {Vector(1, 1, 0), 0, 0, -1},
      // Tie between x and y goes to y: w = (0, 0.5, -1) normalised.
      {Vector(2, 2, 1), 0, 0.4472135954999579, -0.8944271909999159},
      // Tie between y and z goes to z.
      {Vector(0, 3, 3), -1, 0, 0},
      {Vector(0, 0, 0), 0, 0, 1},
      {Vector(1e-14, 0, 0), 0, 0, 1},
  };
  for (OrthogonalCase c : cases) {
    const UnitVector o = c.v.Orthogonal();
    EXPECT_DOUBLE_EQ(o.Len(), 1.0);
    EXPECT_NEAR(o % c.v, 0.0, 1e-15);
    EXPECT_DOUBLE_EQ(o.X(), c.x);
    EXPECT_DOUBLE_EQ(o.Y(), c.y);
    EXPECT_DOUBLE_EQ(o.Z(), c.z);
  }
  // The plane form is a quarter turn, (x, y) to (-y, x), and keeps the length of 5 instead of
  // normalising.
  const Vector2d o2 = Vector2d(3, 4).Orthogonal();
  EXPECT_EQ(o2.X(), -4.0);
  EXPECT_EQ(o2.Y(), 3.0);
  EXPECT_EQ(o2.Len(), 5.0);
}

struct IsZeroCase {
  Vector v;
  double tol;
  bool zero;
};

// Components and length both have to stay within the tolerance. The length alone would not do: the
// square of 1e-300 underflows to 0, so that row would pass as zero. A negative tolerance refuses
// even the zero vector, and NaN fails because comparisons with it are false.
TEST(VectorTest, IsZeroIsInclusive) {
  const IsZeroCase cases[] = {
      {Vector(0, 0, 0), 0.0, true},
      {Vector(1e-300, 0, 0), 0.0, false},
      {Vector(0, 0, 0), -1.0, false},
      {Vector(1, 1, 1), -1.0, false},
      {Vector(0.5, 0, 0), 0.5, true},  // on the bound
      {Vector(0, -0.5, 0), 0.5, true},
      {Vector(0.5, 0.5, 0), 0.5, false},  // components within, length not
      {Vector(0, 0, 0.75), 0.5, false},
      {Vector(NAN, 0, 0), 1.0, false},
  };
  for (const IsZeroCase& c : cases) {
    EXPECT_EQ(c.v.IsZero(c.tol), c.zero) << c.v.X() << "," << c.v.Y() << "," << c.v.Z() << " tol " << c.tol;
    double xyz[3];
    c.v.AsArray(xyz);
    EXPECT_EQ(MathUtil::IsZero(xyz, c.tol), c.zero);
    // The plane form has no z to judge, so rows with a z component are left out.
    if (c.v.Z() == 0.0) {
      EXPECT_EQ(Vector2d(c.v.X(), c.v.Y()).IsZero(c.tol), c.zero);
    }
  }
}

TEST(PositionTest, SamePoint2dIsInclusive) {
  const Position2d o;
  EXPECT_TRUE(o.SamePoint(Position2d(0.5, 0), 0.5));
  // The tolerance is the next double below 0.5, the smallest step that must turn the answer to
  // false.
  EXPECT_FALSE(o.SamePoint(Position2d(0.5, 0), std::nextafter(0.5, 0.0)));
  EXPECT_FALSE(o.SamePoint(Position2d(0.5, 0.5), 0.5));
  EXPECT_TRUE(o.SamePoint(o, 0.0));
  EXPECT_FALSE(o.SamePoint(o, -1e-300));
}

// The three answers are independent and more than one can be true, as with a null vector or a
// tolerance of 1.
struct DirectionCase {
  Vector a, b;
  double tol;
  bool parallel, antiparallel, perpendicular;
};

void PrintTo(const DirectionCase& c, std::ostream* os) {
  *os << "(" << c.a.X() << ", " << c.a.Y() << ", " << c.a.Z() << ") (" << c.b.X() << ", " << c.b.Y()
      << ", " << c.b.Z() << ") tol " << c.tol;
}

// Holds no state; it exists so that the table below can be fed to the parameterised test.
class DirectionTest : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(DirectionTest, Table) {
  const DirectionCase& c = GetParam();
  // For parallel and antiparallel the tolerance bounds the sine of the angle, with the sign of the
  // dot product choosing between them; for perpendicular it bounds the cosine. (3, 4, 0) against
  // the x axis has cosine 3 / 5, hence the rows at 0.6 and 0.59. For (1, 0.1, 0) the squared
  // cosine is 1 / 1.01, about 0.990, which misses the fixed limit of 0.999.
  EXPECT_EQ(Parallel(c.a, c.b, c.tol), c.parallel);
  EXPECT_EQ(Antiparallel(c.a, c.b, c.tol), c.antiparallel);
  EXPECT_EQ(Perpendicular(c.a, c.b, c.tol), c.perpendicular);
  // The array forms are the same tests.
  double a[3], b[3];
  c.a.AsArray(a);
  c.b.AsArray(b);
  EXPECT_EQ(MathUtil::IsParallel(a, b, c.tol), c.parallel);
  EXPECT_EQ(MathUtil::IsAntiParallel(a, b, c.tol), c.antiparallel);
  EXPECT_EQ(MathUtil::IsPerpendicular(a, b, c.tol), c.perpendicular);
  // Cases in the plane give the same answers in 2d.
  if (c.a.Z() == 0.0 && c.b.Z() == 0.0) {
    const Vector2d a2(c.a.X(), c.a.Y()), b2(c.b.X(), c.b.Y());
    EXPECT_EQ(Parallel(a2, b2, c.tol), c.parallel);
    EXPECT_EQ(Antiparallel(a2, b2, c.tol), c.antiparallel);
    EXPECT_EQ(Perpendicular(a2, b2, c.tol), c.perpendicular);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DirectionTest,
    ::testing::Values(
        // A null vector satisfies all three for every non-negative tolerance.
        DirectionCase{Vector(0, 0, 0), Vector(1, 2, 3), 0.0, true, true, true},
        DirectionCase{Vector(4, 0, 1), Vector(0, 0, 0), 0.3, true, true, true},
        // Sine about 0.01: parallel within 0.02, not within 0.005.
        DirectionCase{Vector(1, 0, 0), Vector(1, 0.01, 0), 0.02, true, false, false},
        DirectionCase{Vector(1, 0, 0), Vector(1, 0.01, 0), 0.005, false, false, false},
        // Squared cosine below 0.999: never parallel, whatever the tolerance.
        DirectionCase{Vector(1, 0, 0), Vector(1, 0.1, 0), 1.0, false, false, true},
        DirectionCase{Vector(1, 0, 0), Vector(-1, 0, 0), 0.0, false, true, false},
        DirectionCase{Vector(1, 0, 0), Vector(-1, 0, 0), 1.0, false, true, true},
        DirectionCase{Vector(1, 0, 0), Vector(0, 1, 0), 0.0, false, false, true},
        DirectionCase{Vector(0, 0, 2), Vector(0, 0, 7), 0.0, true, false, false},
        DirectionCase{Vector(0, 0, 2), Vector(0, 0, -7), 0.0, false, true, false},
        // Cosine 0.6 is within 0.6 (inclusive), not within 0.59.
        DirectionCase{Vector(3, 4, 0), Vector(1, 0, 0), 0.6, false, false, true},
        DirectionCase{Vector(3, 4, 0), Vector(1, 0, 0), 0.59, false, false, false},
        DirectionCase{Vector(-1, -0.01, 0), Vector(1, 0, 0), 0.02, false, true, false}));

// The comparison is exact, so a constant computed by the compiler and the same value computed at
// run time cannot differ in the last bit.
TEST(VectorTest, CompileTimeSquareRootMatchesTheRuntimeOne) {
  // A fixed seed draws the same numbers on each run, so a failure can be repeated.
  std::mt19937_64 random(20240611);
  std::uniform_real_distribution<double> mantissa(1.0, 2.0);
  std::uniform_int_distribution<int> exponent(-1074, 1023);
  for (int i = 0; i < 20000; ++i) {
    // Drawing the exponent separately spreads the samples over the whole range of double, down to
    // subnormal numbers. A uniform draw over the range itself would give almost nothing but huge
    // values.
    const double s = std::ldexp(mantissa(random), exponent(random));
    ASSERT_EQ(internal::ConstexprSqrt(s), std::sqrt(s)) << s;
  }
  // Picks the edges: zero, exact squares, the double just below 4, the smallest normal and
  // subnormal numbers, the largest finite one and infinity.
  for (double s : {0.0, 1.0, 2.0, 3.9999999999999996, 4.0, 25.0, DBL_MIN, DBL_TRUE_MIN, DBL_MAX,
                   1.25, double(INFINITY)}) {
    EXPECT_EQ(internal::ConstexprSqrt(s), std::sqrt(s)) << s;
  }
  // A negative input and NaN both give NaN, which has to be tested with isnan since it equals
  // nothing.
  EXPECT_TRUE(std::isnan(internal::ConstexprSqrt(-1.0)));
  EXPECT_TRUE(std::isnan(internal::ConstexprSqrt(NAN)));
}

// Points are plain values; vectors carry a table pointer and three doubles.
static_assert(std::is_trivially_copyable_v<Position> && std::is_trivially_copyable_v<Position2d>);
// Three and two doubles without padding or a table pointer; a virtual function added to a point
// class would break this.
static_assert(sizeof(Position) == 24 && sizeof(Position2d) == 16);
// Needed because a UnitVector may be owned and deleted through a Vector pointer, as in the
// assignment test above.
static_assert(std::has_virtual_destructor_v<Vector> && std::has_virtual_destructor_v<Vector2d>);
// The unit classes add no field, so whether a direction is null is read from its components and
// not from a stored flag.
static_assert(sizeof(UnitVector) == sizeof(Vector) && sizeof(UnitVector2d) == sizeof(Vector2d));
static_assert(std::is_nothrow_copy_constructible_v<UnitVector>);
// Components are not silently converted between kinds.
static_assert(!std::is_convertible_v<Vector2d, Vector>);
// Turning a vector into a direction changes its length, so it has to be written out in the code.
static_assert(!std::is_convertible_v<Vector, UnitVector>);
// A bare pointer does not say that three doubles must follow it, so this conversion has to be
// explicit too.
static_assert(!std::is_convertible_v<const double*, Vector>);
// Also proves that construction, access and scaling work in constant expressions.
static_assert(Position(1, 2, 3).Y() == 2.0 && (Position(1, 2, 3) * 2.0).Z() == 6.0);
static_assert(Position2d(0, 0).SamePoint(Position2d(0.25, 0), 0.25));

}  // namespace
}  // namespace Zel
