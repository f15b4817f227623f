// Concatenation, inversion, unit conversion and frame change of interface
// transforms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zel/geometry/TransformUtil.h"
#include "zel/geometry/UnitUtil.h"

namespace Zel {
namespace {

// Points are row vectors on the left of the product, so in a chain of transforms the leftmost one
// acts first. The expected values below depend on this order.
Position Apply(const Matrix3d& m, const Position& p) { return p * *m.ZelTransf(); }

void ExpectNear(const Position& p, double x, double y, double z, double tol = 1e-12) {
    EXPECT_NEAR(p.X(), x, tol);
    EXPECT_NEAR(p.Y(), y, tol);
    EXPECT_NEAR(p.Z(), z, tol);
}

// Either argument may be null and then counts as the identity, so the other transform comes back
// unchanged and two nulls give the identity.
TEST(TransformUtilTest, ConcatenateTransforms) {
    const Matrix3d move(Transf::TranslateTransf(Vector(1, 0, 0)));
    const Matrix3d grow(Transf::ScaleTransf(2.0));
    EXPECT_TRUE(TransformUtil::ConcatenateTransforms(nullptr, nullptr).IsIdentity());
    EXPECT_TRUE(*TransformUtil::ConcatenateTransforms(&move, nullptr).ZelTransf() == *move.ZelTransf());
    EXPECT_TRUE(*TransformUtil::ConcatenateTransforms(nullptr, &grow).ZelTransf() == *grow.ZelTransf());
    // The first argument acts first: the origin moves to x = 1 and is then doubled to 2. In the
    // swapped call below it is scaled while still at 0 and then moved, which leaves 1.
    ExpectNear(Apply(TransformUtil::ConcatenateTransforms(&move, &grow), Position::kOrigin), 2, 0, 0);
    ExpectNear(Apply(TransformUtil::ConcatenateTransforms(&grow, &move), Position::kOrigin), 1, 0, 0);
}

TEST(TransformUtilTest, InverseMatrix) {
    const Position center(3, 1, 0);
    // Turning about a point off the origin and then scaling unequally gives the inverse both a
    // linear part and an offset to undo, in the right order.
    const Matrix3d m(Transf::RotateTransf(1.1, Vector(0, 1, 1), &center) * Transf::ScaleTransf(1, 2, 5));
    const Matrix3d inverse = TransformUtil::InverseMatrix(&m);
    ExpectNear(Apply(inverse, Apply(m, Position(4, -5, 6))), 4, -5, 6, 1e-11);
    EXPECT_TRUE(TransformUtil::InverseMatrix(nullptr).IsIdentity());
}

struct CoordChangeCase {
    std::string name;
    double origin[3], xDir[3], yDir[3];
    Position in, out;
};

TEST(TransformUtilTest, CoordChangeTransformTable) {
    const double l = 1e-7;  // a direction this short counts as none
    // With n the cross product of the unit x and y directions and d the point minus the origin,
    // the result is (d dot x, minus d dot n, d dot y), so the second direction ends up on the z
    // axis. In the turned frame n is (1, 0, 0), which sends the point (1, 0, 0) to (0, -1, 0). A
    // direction that is too short gives the identity and drops even the origin, while parallel
    // directions still subtract it.
    const std::vector<CoordChangeCase> cases = {
        {"axes: z goes to -y", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, -1, 0}},
        {"axes: y goes to z", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}, {0, 0, 1}},
        {"axes: x stays", {0, 0, 0}, {5, 0, 0}, {0, 3, 0}, {2, 0, 0}, {2, 0, 0}},
        {"origin is subtracted first", {1, 2, 3}, {1, 0, 0}, {0, 1, 0}, {1, 2, 4}, {0, -1, 0}},
        {"turned frame", {0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 2, 0}, {2, 0, 0}},
        {"turned frame, x", {0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {0, -1, 0}},
        {"zero x direction", {1, 2, 3}, {0, 0, 0}, {0, 1, 0}, {4, 5, 6}, {4, 5, 6}},
        {"short y direction", {1, 2, 3}, {1, 0, 0}, {0, l, 0}, {4, 5, 6}, {4, 5, 6}},
        {"parallel directions: only the move", {1, 2, 3}, {1, 0, 0}, {2, 0, 0}, {4, 5, 6}, {3, 3, 3}},
    };
    for (const CoordChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Matrix3d m = TransformUtil::CoordChangeTransform(c.origin, c.xDir, c.yDir);
        ExpectNear(Apply(m, c.in), c.out.X(), c.out.Y(), c.out.Z());
    }
    // The frame's origin goes to the origin, and the frame is not mirrored.
    const double o[3] = {7, -1, 2}, x[3] = {1, 1, 0}, y[3] = {-1, 1, 1};
    const Matrix3d m = TransformUtil::CoordChangeTransform(o, x, y);
    ExpectNear(Apply(m, Position(o)), 0, 0, 0);
    EXPECT_FALSE(m.ZelTransf()->Reflect());
    EXPECT_TRUE(TransformUtil::CoordChangeTransform(nullptr, nullptr, y).IsIdentity());
}

// The identity flag is kept apart from the factor: with a factor of 1 a null input gives the
// identity, but a real transform comes back as itself, which is not the identity.
struct UnitScaleCase {
    std::string name;
    bool withTransform;  // else a null Matrix3d
    UnitTypeEnum from, to;
    double factor;       // every mapped point multiplied by this
    bool identity;
};

TEST(TransformUtilTest, UnitScaleTransformTable) {
    const std::vector<UnitScaleCase> cases = {
        {"mm to cm, null", false, kUnitType_Millimeter, kUnitType_Centimeter, 0.1, false},
        {"m to mm, null", false, kUnitType_Meter, kUnitType_Millimeter, 1000.0, false},
        {"inch to foot, null", false, kUnitType_Inch, kUnitType_Foot, 1.0 / 12.0, false},
        {"mm to mm, null", false, kUnitType_Millimeter, kUnitType_Millimeter, 1.0, true},
        {"m to no unit, null", false, kUnitType_Meter, kUnitType_Null, 1.0, true},
        {"no unit to m, null", false, kUnitType_Null, kUnitType_Meter, 1.0, true},
        {"two non-lengths, null", false, kUnitType_Degree, kUnitType_Second, 1.0, true},
        {"mm to cm", true, kUnitType_Millimeter, kUnitType_Centimeter, 0.1, false},
        {"km to m", true, kUnitType_Kilometer, kUnitType_Meter, 1000.0, false},
        {"mm to mm", true, kUnitType_Millimeter, kUnitType_Millimeter, 1.0, false},
        {"m to no unit", true, kUnitType_Meter, kUnitType_Null, 1.0, false},
    };
    const Position center(1, 2, 3);
    const Transf placed = Transf::RotateTransf(0.4, Vector(1, 0, 1), &center) * Transf::ScaleTransf(1, 2, 3) *
                          Transf::TranslateTransf(Vector(10, 20, 30));
    const Matrix3d m(placed);
    const Position p(1, -2, 4);
    for (const UnitScaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Matrix3d result = TransformUtil::UnitScaleTransform(c.withTransform ? &m : nullptr, c.from, c.to);
        EXPECT_EQ(result.IsIdentity(), c.identity);
        // The unit factor acts after the transform and so scales the whole mapped point, offset
        // included: an offset of 10 mm becomes 1 in centimetres.
        const Position before = c.withTransform ? p * placed : p;
        const Position after = Apply(result, p);
        ExpectNear(after, before.X() * c.factor, before.Y() * c.factor, before.Z() * c.factor, 1e-9);
        if (c.withTransform) {
            const Transf& t = *result.ZelTransf();
            // The factor goes into the scaling and the offset. Shear and rotation have to stay
            // exactly as they were.
            EXPECT_EQ(t.Shear(), placed.Shear());
            EXPECT_EQ(t.Rotate(), placed.Rotate());
            EXPECT_DOUBLE_EQ(t.Scaling(), placed.Scaling() * c.factor);
        }
    }
}

// Here the offset alone is converted and the scale is kept, unlike in UnitScaleTransform: 10 mm
// becomes 0.01 m while the scale stays 3.
TEST(TransformUtilTest, UnitScaleTranslate) {
    const Matrix3d noMove(Transf::ScaleTransf(3.0));
    const Matrix3d same = TransformUtil::UnitScaleTranslate(&noMove, kUnitType_Millimeter, kUnitType_Meter);
    EXPECT_TRUE(*same.ZelTransf() == *noMove.ZelTransf());

    const Matrix3d moved(Transf::ScaleTransf(3.0) * Transf::TranslateTransf(Vector(10, 0, 0)));
    const Matrix3d converted = TransformUtil::UnitScaleTranslate(&moved, kUnitType_Millimeter, kUnitType_Meter);
    // Row 0, column 3 holds the x offset, even though points multiply from the left.
    EXPECT_DOUBLE_EQ(converted.Element(0, 3), 0.01);
    EXPECT_EQ(converted.Element(1, 3), 0.0);
    EXPECT_EQ(converted.ZelTransf()->Scaling(), 3.0);
    EXPECT_EQ(converted.Element(0, 0), 3.0);

    EXPECT_TRUE(*TransformUtil::UnitScaleTranslate(&moved, kUnitType_Meter, kUnitType_Meter).ZelTransf() ==
                *moved.ZelTransf());
    EXPECT_TRUE(*TransformUtil::UnitScaleTranslate(&moved, kUnitType_Null, kUnitType_Meter).ZelTransf() ==
                *moved.ZelTransf());
    EXPECT_TRUE(TransformUtil::UnitScaleTranslate(nullptr, kUnitType_Millimeter, kUnitType_Meter).IsIdentity());
}

TEST(TransformUtilTest, UnitScaleTranslateToTM) {
    const Transf before = Transf::ScaleTransf(7.0);
    Transf out = before;
    // A null, an identity or an offset as small as 1e-14 leaves nothing to convert. The call then
    // returns false and does not write out, so a caller has to test the result before using out.
    EXPECT_FALSE(TransformUtil::UnitScaleTranslateToTM(nullptr, out, 2.0));
    const Matrix3d identity;
    EXPECT_FALSE(TransformUtil::UnitScaleTranslateToTM(&identity, out, 2.0));
    const Matrix3d tiny(Transf::ScaleTransf(2.0) * Transf::TranslateTransf(Vector(1e-14, 0, 0)));
    EXPECT_FALSE(TransformUtil::UnitScaleTranslateToTM(&tiny, out, 2.0));
    EXPECT_TRUE(out == before);

    // The scale stands first in the product, so it does not double the offset: z is 3 and becomes
    // 3 * 10 = 30.
    const Matrix3d m(Transf::ScaleTransf(2.0) * Transf::TranslateTransf(Vector(1, 2, 3)));
    ASSERT_TRUE(TransformUtil::UnitScaleTranslateToTM(&m, out, 10.0));
    EXPECT_EQ(out.Scaling(), 2.0);
    EXPECT_EQ(out.Translation().Z(), 30.0);
}

}  // namespace
}  // namespace Zel
