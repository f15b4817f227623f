// Affine transforms: composition order, the decomposition of homogeneous
// arrays, inversion, the factories and the value semantics of the record.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "zel/geometry/Transf.h"

namespace Zel {
namespace {

// NaN compares unequal to everything, itself included, which the refusal and equality tests below
// rely on.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Compares each component against an absolute tolerance, and a NaN component fails too. The
// default suits coordinates of order one; callers with larger coordinates pass a tolerance scaled
// to the point.
void ExpectNear(const Position& p, double x, double y, double z, double tol = 1e-12) {
    EXPECT_NEAR(p.X(), x, tol);
    EXPECT_NEAR(p.Y(), y, tol);
    EXPECT_NEAR(p.Z(), z, tol);
}

// Stricter than comparing with Transf(): operator== ignores the flags, so a record with identity
// parts can still carry a rotate, reflect or shear flag. Those are checked separately here.
bool IsDefaultIdentity(const Transf& t) {
    return t.Identity() && !t.Rotate() && !t.Reflect() && !t.Shear() && t == Transf();
}

TEST(TransfTest, DefaultIsTheIdentity) {
    const Transf t;
    EXPECT_TRUE(IsDefaultIdentity(t));
    EXPECT_EQ(t.Scaling(), 1.0);
    EXPECT_TRUE(t.Affine().IsIdentity());
    EXPECT_TRUE(t.Translation().IsZero(0.0));
    EXPECT_EQ(t.AffineMatrix(), t.AffineMatrix());
}

// a * b applies a first: moving then scaling scales the move too.
TEST(TransfTest, CompositionAppliesTheLeftOperandFirst) {
    const Transf move = Transf::TranslateTransf(Vector(1, 0, 0));
    const Transf grow = Transf::ScaleTransf(2.0);
    // As formulas on x, move * grow gives 2(x + 1) and grow * move gives 2x + 1. The origin
    // therefore lands on 2 or 1, and x = 1 lands on 4 or 3.
    ExpectNear(Position::kOrigin * (move * grow), 2, 0, 0);
    ExpectNear(Position::kOrigin * (grow * move), 1, 0, 0);
    ExpectNear(Position(1, 1, 1) * (move * grow), 4, 2, 2);
    ExpectNear(Position(1, 1, 1) * (grow * move), 3, 2, 2);
    EXPECT_FALSE(move * grow == grow * move);

    // The same order through every spelling of the product.
    Transf t = move;
    t *= grow;
    EXPECT_TRUE(t == move * grow);
    Transf u = move;
    u.Transform(grow);
    EXPECT_TRUE(u == move * grow);
    EXPECT_TRUE(move * &grow == move * grow);
    // A null operand stands for no transform, so the product equals the left side. The cast gives
    // the null its pointer type for overload resolution.
    EXPECT_TRUE(move * static_cast<const Transf*>(nullptr) == move);

    // Composition with a turn: a point moved, then turned about the origin.
    const Transf turn = Transf::RotateTransf(MathUtil::kPI / 2, Vector(0, 0, 1), nullptr);
    // Moved first, the origin goes to (1, 0, 0) and the quarter turn carries that to (0, 1, 0).
    // Turned first, the origin stays put and only the move shows.
    ExpectNear(Position::kOrigin * (move * turn), 0, 1, 0);
    ExpectNear(Position::kOrigin * (turn * move), 1, 0, 0);

    // Flags combine: reflect by exclusive or, the others by or.
    const Transf mirror = Transf::ScaleTransf(-1.0);
    // Two reflections cancel, true xor true being false, while the turn contributes false and
    // leaves the mirror's flag set.
    EXPECT_FALSE((mirror * mirror).Reflect());
    EXPECT_TRUE((mirror * turn).Reflect());
    EXPECT_TRUE((mirror * turn).Rotate());
    EXPECT_TRUE((Transf::ScaleTransf(1, 2, 3) * turn).Shear());
    // Mirrored twice composes to exactly the identity: the flag is computed.
    EXPECT_TRUE((mirror * mirror).Identity());
}

TEST(TransfTest, VectorsIgnoreTheTranslation) {
    const Transf t = Transf::TranslateTransf(Vector(5, 5, 5));
    const Vector v = Vector(1, 0, 0) * t;
    EXPECT_EQ(v.X(), 1.0);
    EXPECT_EQ(v.Y(), 0.0);
    // Scales by 3, then moves by 5 on each axis. A vector sees only the factor, so (1, 2, 0)
    // becomes (3, 6, 0), whereas the point's z of 1 further down becomes 3 * 1 + 5 = 8.
    const Transf s = Transf::ScaleTransf(3.0) * t;
    const Vector w = Vector(1, 2, 0) * &s;
    EXPECT_EQ(w.X(), 3.0);
    EXPECT_EQ(w.Y(), 6.0);
    EXPECT_EQ((Vector(1, 2, 0) * static_cast<const Transf*>(nullptr)).Y(), 2.0);

    Vector u(0, 0, 1);
    u *= s;
    EXPECT_EQ(u.Z(), 3.0);
    Position p(0, 0, 1);
    p *= s;
    EXPECT_EQ(p.Z(), 3.0 * 1 + 5.0);
}

// One input array with the expected results of decomposing it. The flags and the scaling are
// expectations even where ok is false, because the test compares them before it skips refused
// arrays.
struct HomogeneousCase {
    std::string name;
    double m[4][4];
    bool ok, identity, rotate, reflect, shear;
    double scaling;
};

// Column-vector layout: translation in the last column.
const std::vector<HomogeneousCase>& HomogeneousCases() {
    // Expected scaling is the cube root of the determinant's magnitude: 1 * 2 * 4 = 8 gives 2 for
    // the non-uniform scale. The determinant's sign decides reflection, so the half turn (+1)
    // counts as a rotation and the point mirror (-1) as a reflection, though both have negative
    // diagonal entries. A last row other than 0, 0, 0, 1 is refused beyond a small tolerance, yet
    // the flags still describe the upper part.
    static const std::vector<HomogeneousCase> cases = {
        {"identity", {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}, true, true, false, false, false, 1},
        {"translation", {{1, 0, 0, 1}, {0, 1, 0, 2}, {0, 0, 1, 3}, {0, 0, 0, 1}}, true, false, false, false, false, 1},
        {"uniform scale", {{2, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 2, 0}, {0, 0, 0, 1}}, true, false, false, false, false, 2},
        {"reflection", {{-1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}, true, false, false, true, false, 1},
        {"point mirror", {{-1, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, -1, 0}, {0, 0, 0, 1}}, true, false, false, true, false, 1},
        {"half turn", {{-1, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}, true, false, true, false, false, 1},
        {"quarter turn", {{0, -1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}, true, false, true, false, false, 1},
        {"scaled quarter turn", {{0, -3, 0, 0}, {3, 0, 0, 0}, {0, 0, 3, 0}, {0, 0, 0, 1}}, true, false, true, false, false, 3},
        {"non-uniform scale", {{1, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 4, 0}, {0, 0, 0, 1}}, true, false, false, false, true, 2},
        {"skew", {{1, 1, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}, true, false, true, false, true, 1},
        {"singular", {{1, 2, 3, 0}, {2, 4, 6, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}, false, false, true, false, true, 0},
        {"zero", {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 1}}, false, false, false, false, true, 0},
        {"m33 of 2", {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 2}}, false, true, false, false, false, 1},
        {"perspective row", {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0.5, 0, 1}}, false, true, false, false, false, 1},
        {"last row within 1e-13", {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {1e-13, 0, 0, 1 + 1e-14}}, true, true, false, false, false, 1},
    };
    return cases;
}

TEST(TransfTest, HomogeneousTransfFlagTable) {
    for (const HomogeneousCase& c : HomogeneousCases()) {
        SCOPED_TRACE(c.name);
        // Starts as the opposite of the expected answer, so a call that forgets to write it fails
        // the check.
        bool ok = !c.ok;
        const Transf t = Transf::HomogeneousTransf(c.m, ok);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(t.Identity(), c.identity);
        EXPECT_EQ(t.Rotate(), c.rotate);
        EXPECT_EQ(t.Reflect(), c.reflect);
        EXPECT_EQ(t.Shear(), c.shear);
        // Near 3 adjacent doubles are about 4.4e-16 apart, so this bound leaves room for only a
        // couple of rounding steps.
        EXPECT_NEAR(t.Scaling(), c.scaling, 1e-15);
        // A refused array promises no mapping, so the point check applies to accepted ones alone.
        if (!c.ok) continue;
        // Whatever was decomposed maps points as the array does.
        const double p[3] = {0.25, -2, 3};
        // The three coordinates differ in size and sign, so swapped rows or columns show up. For
        // the skew case x becomes 0.25 - 2 = -1.75.
        const Position q = Position(p) * t;
        for (int r = 0; r < 3; ++r)
            EXPECT_NEAR(r == 0 ? q.X() : r == 1 ? q.Y() : q.Z(),
                        c.m[r][0] * p[0] + c.m[r][1] * p[1] + c.m[r][2] * p[2] + c.m[r][3], 1e-12);
    }
}

TEST(TransfTest, HomogeneousTransfRefusesNonFiniteArrays) {
    // Each pair is a flattened entry index and the value to put there: 0 and 5 are diagonal
    // entries of the linear part, 3 is the x translation. Both parts must be screened.
    const double cases[][2] = {{0, kNaN}, {0, kInf}, {3, kNaN}, {3, -kInf}, {5, kInf}};
    for (const auto& c : cases) {
        double m[4][4] = {{2, 0, 0, 1}, {0, 2, 0, 2}, {0, 0, 2, 3}, {0, 0, 0, 1}};
        const int index = static_cast<int>(c[0]);
        // The array is a valid scaling with a translation until this one entry is overwritten, so
        // the refusal can only come from that entry.
        m[index / 4][index % 4] = c[1];
        SCOPED_TRACE(testing::Message() << "entry " << index << " = " << c[1]);
        bool ok = true;
        (void)Transf::HomogeneousTransf(m, ok);
        EXPECT_FALSE(ok);
    }
    // A determinant beyond the double range, though every element is finite.
    const double huge[4][4] = {{1e200, 0, 0, 0}, {0, 1e200, 0, 0}, {0, 0, 1e200, 0}, {0, 0, 0, 1}};
    // The determinant would be 1e600, while doubles end near 1.8e308, so testing the elements
    // alone is not enough. Starting from true makes an unwritten result fail.
    bool ok = true;
    (void)Transf::HomogeneousTransf(huge, ok);
    EXPECT_FALSE(ok);
}

// Random transforms, fixed seed: t * t.Inverse() maps every point back.
class TransfInverseProperty : public testing::Test {
protected:
    // Every random value comes from the shared engine, so adding or reordering a draw changes all
    // the samples after it.
    double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(m_random); }
    Vector RandomVector(double range) { return Vector(Uniform(-range, range), Uniform(-range, range), Uniform(-range, range)); }
    // The magnitude lies between e^-2 and e^2, about 0.135 to 7.39, with either sign. It cannot be
    // zero, so scaling by it stays invertible.
    double RandomScale() { return (Uniform(0, 1) < 0.5 ? -1.0 : 1.0) * std::exp(Uniform(-2, 2)); }

    // Turns about a random center by up to 7 radians, slightly more than a full turn, then scales
    // and moves. One factor serves all three axes, so the result has no shear; a negative factor
    // makes it reflect.
    Transf RigidTimesScale() {
        const Position center = RandomVector(50).Pos();
        return Transf::RotateTransf(Uniform(-7, 7), RandomVector(1), &center) * Transf::ScaleTransf(RandomScale()) *
               Transf::TranslateTransf(RandomVector(100));
    }

    // Produces shear in three ways: unequal scaling before the rotation, unequal scaling after it,
    // and an arbitrary linear part. The first two orders give different matrices, so the inverse
    // is tried on each.
    Transf Sheared() {
        switch (m_random() % 3) {
            case 0:
                return Transf::ScaleTransf(RandomScale(), RandomScale(), RandomScale()) * RigidTimesScale();
            case 1:
                return RigidTimesScale() * Transf::ScaleTransf(RandomScale(), RandomScale(), RandomScale());
            default: {
                // A general array, kept away from singular.
                double m[4][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 1}};
                for (int r = 0; r < 3; ++r) {
                    for (int c = 0; c < 4; ++c) m[r][c] = Uniform(-3, 3);
                    // Shifts the diagonal from the range -3 to 3 up to 1 to 7; the translation
                    // column is left as drawn.
                    m[r][r] += 4.0;
                }
                bool ok = false;
                Transf t = Transf::HomogeneousTransf(m, ok);
                // An ASSERT macro returns without a value, so it cannot be used in a function that
                // returns a Transf.
                EXPECT_TRUE(ok);
                return t;
            }
        }
    }

    // Tests the inverse on both sides, and both as a composed transform and as two separate
    // applications, so a fault in composition can be told from one in inversion.
    void ExpectRoundTrip(const Transf& t) {
        const Transf inverse = t.Inverse();
        const Transf there = t * inverse;
        const Transf back = inverse * t;
        for (int i = 0; i < 8; ++i) {
            const Position p = RandomVector(100).Pos();
            // Rounding error grows with the coordinates, so the tolerance does too: a point at
            // distance 100 is allowed 1.01e-7.
            const double tol = 1e-9 * (1.0 + std::sqrt(p.Vec().LenSq()));
            const Position q = p * there;
            const Position r = (p * t) * inverse;
            const Position s = p * back;
            ExpectNear(q, p.X(), p.Y(), p.Z(), tol);
            ExpectNear(r, p.X(), p.Y(), p.Z(), tol);
            ExpectNear(s, p.X(), p.Y(), p.Z(), tol);
        }
        // Inverting keeps the determinant's sign, so the reflect flag must survive.
        EXPECT_EQ(inverse.Reflect(), t.Reflect());
    }

    // The framework builds a new fixture object for each test, so every test starts from the same
    // seed whatever ran before it.
    std::mt19937_64 m_random{20261226};
};

TEST_F(TransfInverseProperty, WithoutShear) {
    for (int i = 0; i < 200; ++i) {
        const Transf t = RigidTimesScale();
        // A precondition on the sample: a shearing one would not exercise the case this test is
        // named for.
        ASSERT_FALSE(t.Shear());
        SCOPED_TRACE(i);
        ExpectRoundTrip(t);
    }
}

TEST_F(TransfInverseProperty, WithShear) {
    for (int i = 0; i < 200; ++i) {
        const Transf t = Sheared();
        ASSERT_TRUE(t.Shear());
        SCOPED_TRACE(i);
        ExpectRoundTrip(t);
    }
}

TEST(TransfTest, InverseOfTheIdentityAndOfFlagsWithoutOffDiagonals) {
    EXPECT_TRUE(IsDefaultIdentity(Transf().Inverse()));
    // A shearing transform that claims no rotation although its linear part
    // (and so its inverse) has a zero diagonal: still inverted.
    const Matrix swap(Vector(0, 2, 0), Vector(0, 0, 1), Vector(1, 0, 0));
    // The constructor stores the rotate, reflect and shear flags as given, which is how this
    // contradictory record can be built. The matrix has determinant 2, so an inverse exists.
    const Transf t(swap, Vector(1, 2, 3), 1.5, false, false, true);
    const Position p(0.5, 7, -2);
    ExpectNear((p * t) * t.Inverse(), p.X(), p.Y(), p.Z());
}

TEST(TransfTest, ScaleTransf) {
    // Three equal factors collapse to the uniform form: the factor goes into the scaling and no
    // shear is flagged.
    const Transf uniform = Transf::ScaleTransf(2, 2, 2);
    EXPECT_TRUE(uniform == Transf::ScaleTransf(2));
    EXPECT_EQ(uniform.Scaling(), 2.0);
    EXPECT_FALSE(uniform.Shear());

    const Transf t = Transf::ScaleTransf(1, 2, 4);
    // The scaling is the cube root of 1 * 2 * 4, and the matrix holds each factor divided by it:
    // 0.5, 1 and 2. Multiplying back gives the original factors. These values are exact in binary,
    // so the comparisons need no tolerance.
    EXPECT_EQ(t.Scaling(), 2.0);
    EXPECT_EQ(t.Affine().Element(0, 0), 0.5);
    EXPECT_EQ(t.Affine().Element(1, 1), 1.0);
    EXPECT_EQ(t.Affine().Element(2, 2), 2.0);
    EXPECT_TRUE(t.Shear());
    EXPECT_FALSE(t.Rotate());
    ExpectNear(Position(1, 1, 1) * t, 1, 2, 4);
    // A single negative factor makes the product of the three negative, hence the reflection.
    EXPECT_TRUE(Transf::ScaleTransf(1, -2, 4).Reflect());

    EXPECT_TRUE(Transf::ScaleTransf(-1).Reflect());
    EXPECT_FALSE(Transf::ScaleTransf(-1).Identity());
    EXPECT_TRUE(Transf::ScaleTransf(1.0).Identity());
}

TEST(TransfTest, RotateTransf) {
    const Transf none = Transf::RotateTransf(0.0, Vector(1, 1, 0), nullptr);
    EXPECT_TRUE(none.Identity());
    EXPECT_FALSE(none.Rotate());

    const Position center(1, 0, 0);
    const Transf t = Transf::RotateTransf(MathUtil::kPI / 2, Vector(0, 0, 1), &center);
    EXPECT_TRUE(t.Rotate());
    // Relative to the center the point is (1, 0, 0); a quarter turn makes that (0, 1, 0), and
    // adding the center back gives (1, 1, 0). The center itself must stay fixed.
    ExpectNear(Position(2, 0, 0) * t, 1, 1, 0);
    ExpectNear(center * t, 1, 0, 0);
    // A center within 1e-10 of the origin counts as the origin.
    const Position nearOrigin(1e-11, 0, 0);
    EXPECT_TRUE(Transf::RotateTransf(1.0, Vector(0, 0, 1), &nearOrigin).Translation().IsZero(0.0));

    // No axis, no turn: the identity rather than a scaling by cos(angle).
    EXPECT_TRUE(IsDefaultIdentity(Transf::RotateTransf(MathUtil::kPI / 3, Vector(), &center)));
}

TEST(TransfTest, CoordinateTransfMapsLocalToGlobal) {
    // The reference direction is not perpendicular to the x axis; only its part along y counts.
    // The frame is then the standard one, so the transform is a pure move with no rotate flag.
    const Transf standard = Transf::CoordinateTransf(Position(1, 2, 3), UnitVector::kXAxis, UnitVector(1, 1, 0));
    EXPECT_FALSE(standard.Rotate());
    ExpectNear(Position(1, 1, 1) * standard, 2, 3, 4);

    // Frame axes: x' = y, refDir toward z (not perpendicular), so y' = z, z' = x.
    const Transf t = Transf::CoordinateTransf(Position(10, 0, 0), UnitVector::kYAxis, UnitVector(0, 1, 1));
    EXPECT_TRUE(t.Rotate());
    EXPECT_FALSE(t.Shear());
    // Each local unit point lands on the frame origin plus the matching frame axis, so the local z
    // point goes to (10, 0, 0) + (1, 0, 0).
    ExpectNear(Position(1, 0, 0) * t, 10, 1, 0);
    ExpectNear(Position(0, 1, 0) * t, 10, 0, 1);
    ExpectNear(Position(0, 0, 1) * t, 11, 0, 0);
}

TEST(TransfTest, EqualityComparesPartsNotFlags) {
    const Matrix a = Matrix::Scaling(1, 2, 3);
    const Transf x(a, Vector(1, 2, 3), 2.0, false, false, false);
    const Transf y(a, Vector(1, 2, 3), 2.0, true, true, true);
    EXPECT_TRUE(x == y);
    EXPECT_FALSE(x == Transf(a, Vector(1, 2, 3.5), 2.0, false, false, false));
    const Transf n(a, Vector(kNaN, 0, 0), 2.0, false, false, false);
    EXPECT_FALSE(n == n);
    EXPECT_FALSE(n.Identity());

    // Matrix, translation and scaling must each agree within the tolerance. The translation
    // differs by 1e-7 here and passes; below, a scaling off by 0.1 and a matrix element off by 1
    // each exceed theirs.
    EXPECT_TRUE(Transf::SameTransform(x, Transf(a, Vector(1, 2, 3 + 1e-7), 2.0, false, false, false), 1e-6));
    EXPECT_FALSE(Transf::SameTransform(x, Transf(a, Vector(1, 2, 3), 2.1, false, false, false), 1e-6));
    EXPECT_FALSE(Transf::SameTransform(x, Transf(Matrix::Scaling(1, 2, 4), Vector(1, 2, 3), 2, 0, 0, 0), 0.5));
    // A NaN part is never the same, whatever the tolerance.
    EXPECT_FALSE(Transf::SameTransform(n, n, 1e300));
    EXPECT_FALSE(Transf::SameTransform(x, n, 1e300));
}

TEST(TransfTest, IdentityFlagIsComputedExactly) {
    EXPECT_TRUE(Transf(Matrix::Scaling(1.0), Vector(), 1.0, false, false, false).Identity());
    EXPECT_FALSE(Transf(Matrix::Scaling(1.0), Vector(0, 0, 1e-300), 1.0, false, false, false).Identity());
    // The sum is still distinguishable from 1.0 in double precision, so even a few rounding steps
    // away from one is not an identity.
    EXPECT_FALSE(Transf(Matrix::Scaling(1.0), Vector(), 1.0 + 1e-15, false, false, false).Identity());
    Matrix nearly = Matrix::Scaling(1.0);
    nearly.SetElement(2, 1, 1e-300);
    EXPECT_FALSE(Transf(nearly, Vector(), 1.0, false, false, false).Identity());
    // The rotate flag passed in does not prevent this: identity is derived from the matrix,
    // translation and scaling alone.
    EXPECT_TRUE(Transf::RestoreTransf(Matrix::Scaling(1.0), Vector(), 1.0, true, false, false).Identity());
}

TEST(TransfTest, CopiesMovesAndTheIdentityRecord) {
    const Transf flagged(Matrix::Scaling(1.0), Vector(), 1.0, true, true, true);
    ASSERT_TRUE(flagged.Identity());
    ASSERT_TRUE(flagged.Rotate());
    // The copy of an identity record is a fresh default identity.
    EXPECT_TRUE(IsDefaultIdentity(Transf(flagged)));

    // *= skips an identity operand; Transform always replaces the record.
    Transf kept = flagged;
    kept = flagged;  // copies too
    EXPECT_FALSE(kept.Rotate());
    // Built directly rather than copied, since copying an identity record would already drop the
    // rotate flag that the next checks look for.
    Transf viaStar(Matrix::Scaling(1.0), Vector(), 1.0, true, false, false);
    viaStar *= Transf();
    EXPECT_TRUE(viaStar.Rotate());
    viaStar.Transform(Transf());
    EXPECT_FALSE(viaStar.Rotate());

    Transf a = Transf::TranslateTransf(Vector(1, 2, 3));
    Transf b = a;
    b *= Transf::ScaleTransf(2.0);
    // Copies are independent: scaling b in place must leave the transform it was copied from
    // unchanged.
    EXPECT_EQ(a.Translation().X(), 1.0);
    // Remembers where the translation is stored, so that the check after the move can prove the
    // record was handed over and not copied.
    const Vector* inside = b.TranslationVector();
    Transf c = std::move(b);
    EXPECT_EQ(c.TranslationVector(), inside);
    EXPECT_FALSE(b == c);  // a moved-from transform equals nothing
    EXPECT_FALSE(c == b);
    // A moved-from transform can be assigned to, after which it compares equal again.
    b = a;
    EXPECT_TRUE(b == a);
    // Self-assignment, written through a reference, must not destroy the record before it is read.
    Transf& self = a;
    a = self;
    EXPECT_EQ(a.Translation().Z(), 3.0);
}

}  // namespace
}  // namespace Zel
