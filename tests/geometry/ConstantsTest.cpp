// The origin and axis constants hold their values before any initialiser
// runs, so other libraries' static initialisers may read them.
#include <gtest/gtest.h>

#include "zel/geometry/Position.h"
#include "zel/geometry/UnitVector.h"
#include "zel/geometry/Vector.h"

namespace ZelTest {
extern const Zel::UnitVector gReadXAxis;
extern const Zel::UnitVector gReadNegatedZAxis;
extern const Zel::UnitVector2d gReadYAxis2d;
const Zel::Vector& MadeHere();
}  // namespace ZelTest

namespace Zel {
namespace {

// Snapshot of the constants taken from the executable's pre-initialisation
// array, which the loader runs after relocation but before the initialisers
// of any shared library, libzel's included. A constant that needed dynamic
// initialisation would still read as zeros here.
double gEarly[7][3];

__attribute__((no_sanitize("address", "undefined"))) void TakeEarlySnapshot(int, char**, char**) {
  const Vector* vectors[] = {&UnitVector::kNull, &UnitVector::kXAxis, &UnitVector::kYAxis,
                             &UnitVector::kZAxis};
  for (int i = 0; i < 4; ++i) vectors[i]->AsArray(gEarly[i]);
  UnitVector2d::kXAxis.AsArray(gEarly[4]);
  UnitVector2d::kYAxis.AsArray(gEarly[5]);
  gEarly[6][0] = 1.0;  // marks that the snapshot ran
}

__attribute__((section(".preinit_array"), used)) void (*const gEarlySnapshot)(int, char**, char**) =
    &TakeEarlySnapshot;

TEST(ConstantsTest, Values) {
  auto expect = [](const Vector& v, double x, double y, double z) {
    EXPECT_EQ(v.X(), x);
    EXPECT_EQ(v.Y(), y);
    EXPECT_EQ(v.Z(), z);
  };
  expect(UnitVector::kNull, 0, 0, 0);
  expect(UnitVector::kXAxis, 1, 0, 0);
  expect(UnitVector::kYAxis, 0, 1, 0);
  expect(UnitVector::kZAxis, 0, 0, 1);
  EXPECT_TRUE(UnitVector::kNull.IsNullUnitvec());
  EXPECT_TRUE(UnitVector2d::kNull.IsNullUnitVec());
  EXPECT_EQ(UnitVector2d::kXAxis.X(), 1.0);
  EXPECT_EQ(UnitVector2d::kXAxis.Y(), 0.0);
  EXPECT_EQ(UnitVector2d::kYAxis.X(), 0.0);
  EXPECT_EQ(UnitVector2d::kYAxis.Y(), 1.0);
  EXPECT_EQ(Vector2d::kNull.LenSq(), 0.0);
  EXPECT_EQ(Position::kOrigin.X() + Position::kOrigin.Y() + Position::kOrigin.Z(), 0.0);
  EXPECT_EQ(Position2d::kOrigin.X() + Position2d::kOrigin.Y(), 0.0);
  EXPECT_EQ(typeid(UnitVector::kXAxis), typeid(UnitVector));
}

TEST(ConstantsTest, ReadBeforeAnyLibraryInitialiser) {
  ASSERT_EQ(gEarly[6][0], 1.0) << "the pre-initialisation snapshot did not run";
  const double expected[6][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
  for (int i = 0; i < 6; ++i) {
    for (int c = 0; c < 3; ++c) EXPECT_EQ(gEarly[i][c], expected[i][c]) << "constant " << i;
  }
}

TEST(ConstantsTest, ReadFromAnotherLibrarysStaticInitialiser) {
  EXPECT_EQ(ZelTest::gReadXAxis.X(), 1.0);
  EXPECT_EQ(ZelTest::gReadNegatedZAxis.Z(), -1.0);
  EXPECT_EQ(ZelTest::gReadYAxis2d.Y(), 1.0);
}

TEST(ConstantsTest, TypeIdentityHoldsAcrossLibraries) {
  const Vector& made = ZelTest::MadeHere();
  EXPECT_EQ(typeid(made), typeid(UnitVector));
  const auto* direction = dynamic_cast<const UnitVector*>(&made);
  ASSERT_NE(direction, nullptr);
  EXPECT_EQ(direction->Y(), 1.0);
}

// The normalising constructors run at compile time: a caller's own direction
// constants are constant-initialised too, bit for bit as at run time.
constinit const UnitVector gTilted(3.0, 0.0, 4.0);
constinit const UnitVector gTiny(1e-11, 0.0, 0.0);
constinit const UnitVector2d gDiagonal(1.0, 1.0);

// And the whole value arithmetic is usable in constant expressions.
constexpr UnitVector kTilted(3.0, 0.0, 4.0);
static_assert(kTilted.X() == 0.6 && kTilted.Y() == 0.0 && kTilted.Z() == 0.8);
static_assert(UnitVector(1e-11, 0.0, 0.0).IsNullUnitvec() && !UnitVector(1e-9, 0.0, 0.0).IsNullUnitvec());
static_assert(UnitVector(1e-9, 0.0, 0.0).X() == 1.0);
static_assert((-UnitVector()).LenSq() == 0.0 && (-kTilted).Z() == -0.8);
static_assert((Vector(1, 2, 3) * Vector(4, 5, 6)).Y() == 6.0 && Vector(1, 2, 3) % Vector(4, 5, 6) == 32.0);
static_assert((Position(4, 3, 1) - Position(0, 0, 1)).Len() == 5.0);
static_assert(Vector(3, 4, 0).Len() == 5.0 && Vector2d(3, 4).Orthogonal().X() == -4.0);
static_assert((Position(1, 2, 3) + Vector(1, 1, 1)).Z() == 4.0 && Vector(0.5, 0, 0).IsZero(0.5));

TEST(ConstantsTest, NormalisingConstructorsAreConstantInitialisers) {
  EXPECT_EQ(gTilted.X(), 0.6);
  EXPECT_EQ(gTilted.Z(), 0.8);
  EXPECT_TRUE(gTiny.IsNullUnitvec());
  volatile double one = 1.0;
  const UnitVector2d atRunTime(one, one);
  EXPECT_EQ(gDiagonal.X(), atRunTime.X());
  EXPECT_EQ(gDiagonal.Y(), atRunTime.Y());
}

}  // namespace
}  // namespace Zel
