// Circles through three points, arc data and the orthogonalisation of two
// directions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "zel/geometry/MathUtil.h"
#include "zel/geometry/Position.h"
#include "zel/geometry/UnitVector.h"
#include "zel/geometry/Vector.h"

namespace Zel {
namespace {

constexpr double kPi = MathUtil::kPI;

void ExpectNear(const Vector& v, double x, double y, double z, double tol = 1e-12) {
  EXPECT_NEAR(v.X(), x, tol);
  EXPECT_NEAR(v.Y(), y, tol);
  EXPECT_NEAR(v.Z(), z, tol);
}

void ExpectNear(const Position& p, double x, double y, double z, double tol = 1e-12) {
  ExpectNear(p.Vec(), x, y, z, tol);
}

TEST(Circle3PointTest, UnitCircleAndItsOrientation) {
  Position center;
  UnitVector normal;
  double radius = 0.0;
  const Position a(1, 0, 0), b(0, 1, 0), c(-1, 0, 0);
  ASSERT_TRUE(MathUtil::Circle3Point(a, b, c, center, normal, radius));
  ExpectNear(center, 0, 0, 0);
  ExpectNear(normal, 0, 0, 1);
  EXPECT_NEAR(radius, 1.0, 1e-12);

  ASSERT_TRUE(MathUtil::Circle3Point(c, b, a, center, normal, radius));
  ExpectNear(normal, 0, 0, -1);
  ExpectNear(center, 0, 0, 0);
}

TEST(Circle3PointTest, EveryLongestSideAndAnOffsetTiltedCircle) {
  // A circle of radius 3 about (10, -4, 7) in a tilted plane; the three
  // points are taken in every order, so each side is the longest in turn.
  const Position o(10, -4, 7);
  const UnitVector n(1, 2, 2);
  const UnitVector x = UnitVector::Normalise(Vector(2, -1, 0));
  const Vector y = n * x;
  auto at = [&](double t) { return o + 3.0 * (std::cos(t) * x + std::sin(t) * y); };
  const Position p[3] = {at(0.1), at(1.9), at(4.0)};
  const int orders[6][3] = {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}, {1, 0, 2}, {0, 2, 1}};
  for (int k = 0; k < 6; ++k) {
    const int* i = orders[k];
    Position center;
    UnitVector normal;
    double radius = 0.0;
    ASSERT_TRUE(MathUtil::Circle3Point(p[i[0]], p[i[1]], p[i[2]], center, normal, radius)) << k;
    ExpectNear(center, 10, -4, 7, 1e-12);
    EXPECT_NEAR(radius, 3.0, 1e-12);
    const double s = k < 3 ? 1.0 : -1.0;  // the last three run clockwise
    ExpectNear(normal, s * n.X(), s * n.Y(), s * n.Z(), 1e-12);
  }
}

TEST(Circle3PointTest, DegenerateTrianglesAreRefusedAndLeaveTheOutputs) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Position cases[][3] = {
      {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}},           // collinear
      {{0, 0, 0}, {2, 2, 2}, {1, 1, 1}},           // collinear, middle point last
      {{1, 2, 3}, {1, 2, 3}, {4, 5, 6}},           // two coincide
      {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}},           // all coincide
      {{0, 0, 0}, {1, 0, 0}, {2, 1e-13, 0}},       // height below 1e-12
      {{0, 0, 0}, {nan, 0, 0}, {0, 1, 0}},         // not a number
      // On one line up to rounding: (1/3, 1/7, 1/11) times 1e5 and 2.7e5. The
      // height over the long side, 1.3e-12, is rounding noise of side vectors
      // 1e5 long; a fixed height limit of 1e-12 took it for a circle of radius
      // about 1e21.
      {{0, 0, 0},
       {33333.33333333333, 14285.714285714284, 9090.909090909092},
       {90000.0, 38571.42857142857, 24545.454545454548}},
  };
  for (const auto& p : cases) {
    Position center(7, 7, 7);
    UnitVector normal = UnitVector::kXAxis;
    double radius = 7.0;
    EXPECT_FALSE(MathUtil::Circle3Point(p[0], p[1], p[2], center, normal, radius))
        << p[0].X() << " " << p[1].X() << " " << p[2].X();
    ExpectNear(center, 7, 7, 7, 0.0);
    ExpectNear(normal, 1, 0, 0, 0.0);
    EXPECT_EQ(radius, 7.0);
  }
}

TEST(Circle3PointTest, SmallButProperTrianglesStillMakeCircles) {
  // A shallow arc: the height over the chord is 1e-9, well above the limit.
  Position center;
  UnitVector normal;
  double radius = 0.0;
  ASSERT_TRUE(MathUtil::Circle3Point(Position(-1, 0, 0), Position(0, 1e-9, 0), Position(1, 0, 0), center,
                                     normal, radius));
  EXPECT_NEAR(radius, 5e8, 1.0);
  // A circle of radius 1e-6 (a micrometre in metres).
  ASSERT_TRUE(MathUtil::Circle3Point(Position(1e-6, 0, 0), Position(0, 1e-6, 0), Position(-1e-6, 0, 0),
                                     center, normal, radius));
  EXPECT_NEAR(radius, 1e-6, 1e-18);
}

struct ArcCase {
  const char* what;
  Position start, mid, end;
  double nz;  // the normal is (0, 0, nz)
  double midAngle, endAngle;
};

TEST(ArcDataTest, AnglesRunFromStartThroughMidToEnd) {
  const ArcCase cases[] = {
      {"half turn", {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, 1, kPi / 2, kPi},
      {"three quarters the other way", {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, -1, kPi / 2, 3 * kPi / 2},
      {"quarter", {1, 0, 0}, {std::sqrt(0.5), std::sqrt(0.5), 0}, {0, 1, 0}, 1, kPi / 4, kPi / 2},
      // Arcs of more than half a turn whose mid point lies past the half
      // turn: the mid angle is atan2's, negative, while the end angle is
      // shifted into [0, 2 pi).
      {"mid past half", {1, 0, 0}, {-std::sqrt(0.5), -std::sqrt(0.5), 0}, {0, -1, 0}, 1, -3 * kPi / 4,
       3 * kPi / 2},
      {"nearly full", {1, 0, 0}, {std::cos(4.0), std::sin(4.0), 0}, {std::cos(-0.1), std::sin(-0.1), 0}, 1,
       4.0 - 2 * kPi, 2 * kPi - 0.1},
      {"nearly full, the other way", {1, 0, 0}, {std::cos(-4.0), std::sin(-4.0), 0},
       {std::cos(0.1), std::sin(0.1), 0}, -1, 4.0 - 2 * kPi, 2 * kPi - 0.1},
  };
  for (const ArcCase& c : cases) {
    SCOPED_TRACE(c.what);
    Position center;
    UnitVector normal;
    Vector refDir;
    double s = -1, m = -1, e = -1;
    ASSERT_TRUE(MathUtil::ToGeometricArcData(c.start, c.mid, c.end, center, normal, refDir, s, m, e));
    ExpectNear(center, 0, 0, 0);
    ExpectNear(normal, 0, 0, c.nz);
    ExpectNear(refDir, 1, 0, 0);
    EXPECT_EQ(s, 0.0);
    EXPECT_NEAR(m, c.midAngle, 1e-12);
    EXPECT_NEAR(e, c.endAngle, 1e-12);
  }
}

TEST(ArcDataTest, ArcOfATiltedCircleKeepsItsRadiusInTheReference) {
  const Position o(5, 5, -2);
  const UnitVector n(0, 1, 1);
  const UnitVector x(1, 0, 0);
  const Vector y = n * x;
  auto at = [&](double t) { return o + 2.5 * (std::cos(t) * x + std::sin(t) * y); };
  Position center;
  UnitVector normal;
  Vector refDir;
  double s, m, e;
  ASSERT_TRUE(MathUtil::ToGeometricArcData(at(1.0), at(2.0), at(4.5), center, normal, refDir, s, m, e));
  ExpectNear(center, 5, 5, -2, 1e-12);
  ExpectNear(normal, n.X(), n.Y(), n.Z(), 1e-12);
  EXPECT_NEAR(refDir.Len(), 2.5, 1e-12);
  EXPECT_NEAR(m, 1.0, 1e-12);
  EXPECT_NEAR(e, 3.5, 1e-12);
}

TEST(ArcDataTest, DegenerateArcsAreRefusedAndLeaveTheOutputs) {
  const Position cases[][3] = {
      {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}},       // collinear
      {{1, 0, 0}, {1, 0, 0}, {0, 1, 0}},       // start on mid
      {{1, 0, 0}, {0, 1, 0}, {0, 1, 5e-11}},   // end on mid within 1e-10
      {{1, 0, 0}, {0, 1, 0}, {1, 0, 0}},       // closed: start on end
  };
  for (const auto& p : cases) {
    Position center(7, 7, 7);
    UnitVector normal = UnitVector::kXAxis;
    Vector refDir(7, 7, 7);
    double s = 7, m = 7, e = 7;
    EXPECT_FALSE(MathUtil::ToGeometricArcData(p[0], p[1], p[2], center, normal, refDir, s, m, e));
    ExpectNear(center, 7, 7, 7, 0.0);
    ExpectNear(normal, 1, 0, 0, 0.0);
    ExpectNear(refDir, 7, 7, 7, 0.0);
    EXPECT_EQ(s + m + e, 21.0);
  }
}

TEST(OrthogonalizeTest, TurnsBUntilPerpendicular) {
  const UnitVector a = UnitVector::kXAxis;
  UnitVector b(1, 1, 0);
  ASSERT_TRUE(MathUtil::OrthogonalizeVectors(a, b));
  ExpectNear(b, 0, 1, 0, 1e-15);

  UnitVector tilted(0.3, -0.2, 0.9);
  const UnitVector n(1, 2, 3);
  ASSERT_TRUE(MathUtil::OrthogonalizeVectors(n, tilted));
  EXPECT_NEAR(tilted % n, 0.0, 1e-15);
  EXPECT_NEAR(tilted.Len(), 1.0, 1e-15);

  UnitVector perpendicular(0, 0, 1);
  ASSERT_TRUE(MathUtil::OrthogonalizeVectors(a, perpendicular));
  ExpectNear(perpendicular, 0, 0, 1, 0.0);
}

TEST(OrthogonalizeTest, RefusesParallelAndNullVectors) {
  const UnitVector a = UnitVector::kXAxis;
  for (UnitVector b : {UnitVector(-1, 0, 0), UnitVector(1, 0, 0), UnitVector(1, 1e-6, 0), UnitVector()}) {
    const UnitVector before = b;
    EXPECT_FALSE(MathUtil::OrthogonalizeVectors(a, b));
    ExpectNear(b, before.X(), before.Y(), before.Z(), 0.0);
  }
  UnitVector b(0, 1, 0);
  EXPECT_FALSE(MathUtil::OrthogonalizeVectors(UnitVector(), b));
  ExpectNear(b, 0, 1, 0, 0.0);
}

}  // namespace
}  // namespace Zel
