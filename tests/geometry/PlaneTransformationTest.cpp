// MathUtil on interface transforms, and the placement of work planes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

#include "zel/geometry/MathUtil.h"
#include "zel/geometry/Matrix3d.h"
#include "zel/geometry/Transf.h"
#include "zel/model/IWorkPlane.h"

namespace Zel {
namespace {

// A work plane with a fixed origin, normal and optional reference direction.
class FakeWorkPlane : public IWorkPlane {
 public:
  // Leaves m_hasReference false, so Reference answers no and PlaneTransformation must use its
  // default direction or refuse the plane.
  FakeWorkPlane(Position origin, Vector normal) : m_origin(origin), m_normal(normal) {}
  FakeWorkPlane(Position origin, Vector normal, Vector reference)
      : m_origin(origin), m_normal(normal), m_reference(reference), m_hasReference(true) {}

  UTF8String Id() const override { return "plane"; }
  UTF16String Label() const override { return u"plane"; }
  double AngularTolerance() const override { return MathUtil::kANGULARTOLERANCE; }
  double LinearTolerance() const override { return MathUtil::kLINEARTOLERANCE; }
  double ParamTolerance() const override { return MathUtil::kPARAMTOLERANCE; }
  void Origin(double& x, double& y, double& z) const override {
    x = m_origin.X(), y = m_origin.Y(), z = m_origin.Z();
  }
  void NormalVector(double& x, double& y, double& z) const override {
    x = m_normal.X(), y = m_normal.Y(), z = m_normal.Z();
  }
  IsValueSpecifiedEnum Reference(double& x, double& y, double& z) const override {
    // The three outputs stay unwritten here, so a caller may not read them after a no.
    if (!m_hasReference) return kIsValueSpecified_No;
    x = m_reference.X(), y = m_reference.Y(), z = m_reference.Z();
    return kIsValueSpecified_Yes;
  }

 private:
  Position m_origin;
  Vector m_normal;
  Vector m_reference;
  bool m_hasReference = false;
};

// The tolerance is absolute: at a value of 5, neighbouring doubles are about 9e-16 apart, so 1e-15
// leaves room for roughly one rounding step. A NaN component fails as well.
void ExpectNear(const Vector& v, const Vector& expected, double tol = 1e-15) {
  EXPECT_NEAR(v.X(), expected.X(), tol);
  EXPECT_NEAR(v.Y(), expected.Y(), tol);
  EXPECT_NEAR(v.Z(), expected.Z(), tol);
}

// The images of the local origin and axes.
void ExpectFrame(const Transf& t, const Position& o, const Vector& x, const Vector& y, const Vector& z) {
  // Transforms are applied from the right. A Position picks up the translation, so the local
  // origin lands on o; the Vector products below ignore it and give pure axis directions.
  ExpectNear((Position::kOrigin * t).Vec(), o.Vec());
  ExpectNear(Vector(1, 0, 0) * t, x);
  ExpectNear(Vector(0, 1, 0) * t, y);
  ExpectNear(Vector(0, 0, 1) * t, z);
}

TEST(PlaneTransformationTest, DefaultDirectionOfAHorizontalPlane) {
  const FakeWorkPlane plane(Position(0, 0, 5), Vector(0, 0, 1));
  Transf out;
  ASSERT_TRUE(MathUtil::PlaneTransformation(out, &plane, true));
  ExpectFrame(out, Position(0, 0, 5), Vector(1, 0, 0), Vector(0, 1, 0), Vector(0, 0, 1));
  // Traced through the frame: 2 along local x, 3 along local y, plus the origin (0, 0, 5), gives
  // (2, 3, 5).
  ExpectNear((Position(2, 3, 0) * out).Vec(), Vector(2, 3, 5));

  // The scale of 3 is a marker. A plane without a reference is refused when the default direction
  // is not allowed, and the refusal must leave the output as it was.
  Transf untouched = Transf::ScaleTransf(3.0);
  EXPECT_FALSE(MathUtil::PlaneTransformation(untouched, &plane, false));
  EXPECT_TRUE(untouched == Transf::ScaleTransf(3.0));
}

TEST(PlaneTransformationTest, DefaultDirectionComesFromTheLeastAlignedAxis) {
  struct Case {
    Vector normal;
    Vector axis;  // the world axis crossed with the normal for local x
  };
  // The axis is the one with the smallest absolute component of the normal, and a tie goes to the
  // later axis. For (0, 0, -7) the sizes are 0, 0 and 7, so X and Y tie and Y is taken; the minus
  // sign plays no part.
  const Case cases[] = {
      {Vector(0, 0, 1), Vector(0, 1, 0)},
      {Vector(0, 0, -7), Vector(0, 1, 0)},
      {Vector(1, 0, 0), Vector(0, 0, 1)},   // Y and Z tie: Z
      {Vector(0, 1, 0), Vector(0, 0, 1)},   // X and Z tie: Z
      {Vector(1, 1, 0), Vector(0, 0, 1)},
      {Vector(1, 1, 1), Vector(0, 0, 1)},   // a three-way tie: Z
      {Vector(0, 3, 1), Vector(1, 0, 0)},
      {Vector(3, 0, 1), Vector(0, 1, 0)},
      {Vector(1, 2, 3), Vector(1, 0, 0)},
      {Vector(3, 2, 1), Vector(0, 0, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.normal.X() << " " << c.normal.Y() << " " << c.normal.Z());
    const FakeWorkPlane plane(Position(1, -2, 3), c.normal);
    Transf out;
    ASSERT_TRUE(MathUtil::PlaneTransformation(out, &plane, true));
    const UnitVector m = UnitVector::Normalise(c.normal);
    // The order of the factors fixes the handedness. For the normal (0, 0, -7), m is (0, 0, -1),
    // axis Y crossed with m gives x = (-1, 0, 0), and m crossed with x gives y = (0, 1, 0).
    // Swapping either pair would flip that axis.
    const UnitVector x = UnitVector::Normalise(c.axis * m);
    const UnitVector y = UnitVector::Normalise(m * x);
    ExpectFrame(out, Position(1, -2, 3), x, y, m);
  }
}

TEST(PlaneTransformationTest, ReferenceDirectionGivesLocalX) {
  const double h = std::sqrt(0.5);
  // A reference of any length; the normal of any length.
  const FakeWorkPlane plane(Position(1, 2, 3), Vector(0, 0, 2), Vector(3, 3, 0));
  Transf out;
  // When the plane specifies a reference, the flag must make no difference to the frame.
  for (bool useDefault : {true, false}) {
    ASSERT_TRUE(MathUtil::PlaneTransformation(out, &plane, useDefault));
    ExpectFrame(out, Position(1, 2, 3), Vector(h, h, 0), Vector(-h, h, 0), Vector(0, 0, 1));
  }
  // A tilted plane: local z is the normal.
  const UnitVector n(1, 2, 2);
  // The dot product with the normal is 2 - 2 + 0 = 0, so this reference already lies in the plane
  // and local x is simply its unit vector.
  const Vector r = Vector(2, -1, 0);
  const FakeWorkPlane tilted(Position(0, 0, 0), n, r);
  ASSERT_TRUE(MathUtil::PlaneTransformation(out, &tilted, false));
  ExpectNear(Vector(0, 0, 1) * out, n);
  ExpectNear(Vector(1, 0, 0) * out, UnitVector::Normalise(r));
}

TEST(PlaneTransformationTest, AReferenceLeaningOutOfThePlaneIsProjectedIntoIt) {
  // Taking away the part along the normal, (0, 0, 1), leaves (1, 0, 0) as local x.
  const FakeWorkPlane plane(Position(0, 0, 0), Vector(0, 0, 1), Vector(1, 0, 1));
  Transf out;
  ASSERT_TRUE(MathUtil::PlaneTransformation(out, &plane, false));
  ExpectFrame(out, Position(0, 0, 0), Vector(1, 0, 0), Vector(0, 1, 0), Vector(0, 0, 1));
}

TEST(PlaneTransformationTest, PlanesThatMakeNoFrameAreRefused) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const FakeWorkPlane cases[] = {
      {Position(0, 0, 0), Vector(0, 0, 0)},                       // null normal
      {Position(0, 0, 0), Vector(0, 0, 0), Vector(1, 0, 0)},      // null normal, with a reference
      {Position(0, 0, 0), Vector(0, 0, 1), Vector(0, 0, 0)},      // null reference
      {Position(0, 0, 0), Vector(0, 0, 1), Vector(0, 0, -3)},     // reference along the normal
      {Position(0, 0, 0), Vector(nan, 0, 1)},                     // not a number
      {Position(0, 0, 0), Vector(0, 0, 1), Vector(1, nan, 0)},
      {Position(0, inf, 0), Vector(0, 0, 1)},
  };
  for (const FakeWorkPlane& plane : cases) {
    Transf out = Transf::ScaleTransf(3.0);
    // The default direction is allowed here, yet a reference that is specified but null or
    // parallel to the normal is still refused rather than replaced by it.
    EXPECT_FALSE(MathUtil::PlaneTransformation(out, &plane, true));
    EXPECT_TRUE(out == Transf::ScaleTransf(3.0));
  }
  Transf out;
  EXPECT_FALSE(MathUtil::PlaneTransformation(out, nullptr, true));
}

TEST(MatrixOperationsTest, ScaleAndMapThroughTheHeldTransform) {
  // The left factor acts first: (1, 1, 1) is scaled to (2, 2, 2) and then moved to (3, 4, 5). The
  // other order would give (4, 6, 8).
  const Matrix3d m(Transf::ScaleTransf(2.0) * Transf::TranslateTransf(Vector(1, 2, 3)));
  EXPECT_EQ(MathUtil::MatrixScale(&m), 2.0);
  double value = 1.5;
  MathUtil::ScaleDouble(&m, value);
  EXPECT_EQ(value, 3.0);
  double point[3] = {1, 1, 1};
  MathUtil::TransformPosition(&m, point);
  ExpectNear(Vector(point), Vector(3, 4, 5));
  double vector[3] = {1, 1, 1};
  MathUtil::TransformVector(&m, vector);
  // Only the scale reaches a vector; the translation that moved the point is left out.
  ExpectNear(Vector(vector), Vector(2, 2, 2));
  MathUtil::TransformPosition(&m, nullptr);  // ignored
  MathUtil::TransformVector(&m, nullptr);
}

TEST(MatrixOperationsTest, NullIdentityAndEmptyMatricesChangeNothing) {
  const Matrix3d identity;
  Matrix3d moved(Transf::ScaleTransf(5.0));
  // The move takes the transform out of moved, which the loop then passes on purpose to see that
  // an emptied matrix acts as the identity.
  const Matrix3d taker(std::move(moved));
  // The casts give the list elements one common pointer type, without which the loop's list could
  // not be deduced.
  for (const Matrix3d* m : {static_cast<const Matrix3d*>(nullptr), &identity, static_cast<const Matrix3d*>(&moved)}) {
    EXPECT_EQ(MathUtil::MatrixScale(m), 1.0);
    double value = 1.5;
    MathUtil::ScaleDouble(m, value);
    EXPECT_EQ(value, 1.5);
    double point[3] = {1, 2, 3};
    MathUtil::TransformPosition(m, point);
    MathUtil::TransformVector(m, point);
    // Packs the three components into one number, 1 + 20 + 300 = 321, so a changed or swapped
    // component shows.
    EXPECT_EQ(point[0] + point[1] * 10 + point[2] * 100, 321.0);
  }
  EXPECT_EQ(MathUtil::MatrixScale(&taker), 5.0);
}

TEST(MatrixOperationsTest, SameTransformComparesTheHeldTransforms) {
  const Matrix3d a(Transf::TranslateTransf(Vector(1, 0, 0)));
  // The translations differ by 1e-9, which lies between the two tolerances tried below.
  const Matrix3d b(Transf::TranslateTransf(Vector(1 + 1e-9, 0, 0)));
  EXPECT_TRUE(MathUtil::SameTransform(a, b, 1e-8));
  EXPECT_FALSE(MathUtil::SameTransform(a, b, 1e-10));
  Matrix3d emptied(Transf::ScaleTransf(1.0));
  const Matrix3d taker(std::move(emptied));
  // An emptied matrix equals a default one even at tolerance zero, while the unit translation in a
  // is far outside 1e-3.
  EXPECT_TRUE(MathUtil::SameTransform(emptied, Matrix3d(), 0.0));
  EXPECT_FALSE(MathUtil::SameTransform(emptied, a, 1e-3));
}

}  // namespace
}  // namespace Zel
