// The interface transform: its homogeneous view, the array setters in both
// layouts, assignment and the moved-from state.
#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "zel/geometry/Matrix3d.h"

namespace Zel {
namespace {

// A translation (1, 2, 3) in each layout.
constexpr double kColumnLayout[4][4] = {{1, 0, 0, 1}, {0, 1, 0, 2}, {0, 0, 1, 3}, {0, 0, 0, 1}};
constexpr double kRowLayout[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {1, 2, 3, 1}};

TEST(Matrix3dTest, DefaultIsTheIdentity) {
    const Matrix3d m;
    EXPECT_TRUE(m.IsIdentity());
    ASSERT_NE(m.ZelTransf(), nullptr);
    EXPECT_EQ(m.RowDimension(), 4);
    EXPECT_EQ(m.ColDimension(), 4);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(m.Element(r, c), r == c ? 1.0 : 0.0);
    EXPECT_EQ(m.Element(4, 0), 0.0);
    EXPECT_EQ(m.Element(0, 4), 0.0);
    EXPECT_EQ(m.Element(-1, 0), 0.0);
    EXPECT_EQ(m.Element(3, -1), 0.0);
}

// H(r, c) = s * A(c, r), translation in the last column, so H times the
// column (x, y, z, 1) is the row (x, y, z) times the Transf.
TEST(Matrix3dTest, ElementLayoutIsTheColumnVectorForm) {
    const Matrix3d m(Transf::ScaleTransf(2) * Transf::TranslateTransf(Vector(1, 2, 3)));
    EXPECT_EQ(m.Element(0, 0), 2.0);
    EXPECT_EQ(m.Element(0, 3), 1.0);
    EXPECT_EQ(m.Element(1, 3), 2.0);
    EXPECT_EQ(m.Element(2, 3), 3.0);
    EXPECT_EQ(m.Element(3, 3), 1.0);
    EXPECT_EQ(m.Element(3, 0), 0.0);

    const Position center(1, -2, 0.5);
    const Transf t = Transf::RotateTransf(0.7, Vector(1, 2, 3), &center) * Transf::ScaleTransf(1, 2, 3) *
                     Transf::TranslateTransf(Vector(4, 5, 6));
    const Matrix3d h(t);
    const IMatrix& view = h;
    const double p[4] = {0.5, -1.5, 2.0, 1.0};
    const Position q = Position(p) * t;
    const double expected[3] = {q.X(), q.Y(), q.Z()};
    for (int r = 0; r < 3; ++r) {
        double sum = 0.0;
        for (int c = 0; c < 4; ++c) sum += view.Element(r, c) * p[c];
        EXPECT_NEAR(sum, expected[r], 1e-12) << "row " << r;
    }
    // A rotation about z shows its sine below the diagonal, as column-vector
    // matrices do.
    const Matrix3d z(Transf::RotateTransf(MathUtil::kPI / 2, Vector(0, 0, 1), nullptr));
    EXPECT_NEAR(z.Element(1, 0), 1.0, 1e-15);
    EXPECT_NEAR(z.Element(0, 1), -1.0, 1e-15);
}

TEST(Matrix3dTest, ArraySettersInBothLayouts) {
    Matrix3d column;
    ASSERT_TRUE(column.SetHomogeneousTransf(kColumnLayout));
    Matrix3d row;
    ASSERT_TRUE(row.SetTransf(kRowLayout));
    EXPECT_TRUE(*row.ZelTransf() == *column.ZelTransf());
    EXPECT_EQ(row.Element(2, 3), 3.0);

    // The wrong layout leaves the last row non-zero: refused, nothing changed.
    Matrix3d kept(Transf::ScaleTransf(5));
    EXPECT_FALSE(kept.SetHomogeneousTransf(kRowLayout));
    EXPECT_FALSE(kept.SetTransf(kColumnLayout));
    EXPECT_TRUE(*kept.ZelTransf() == Transf::ScaleTransf(5));

    const double singular[4][4] = {{1, 1, 0, 0}, {1, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    EXPECT_FALSE(kept.SetHomogeneousTransf(singular));
    EXPECT_FALSE(kept.SetHomogeneousTransf(nullptr));
    EXPECT_EQ(kept.Element(0, 0), 5.0);

    const double flat[16] = {1, 0, 0, 1, 0, 1, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1};
    EXPECT_TRUE(*Matrix3d(flat).ZelTransf() == *column.ZelTransf());
    double nan[16] = {1, 0, 0, 1, 0, 1, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1};
    nan[3] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(Matrix3d(nan).IsIdentity());
    EXPECT_TRUE(Matrix3d(&kRowLayout[0][0]).IsIdentity());
    EXPECT_TRUE(Matrix3d(static_cast<const double*>(nullptr)).IsIdentity());

    kept.SetScalingTransf(3.0);
    EXPECT_EQ(kept.Element(1, 1), 3.0);
    kept.SetTransf(Transf::TranslateTransf(Vector(7, 0, 0)));
    EXPECT_EQ(kept.Element(0, 3), 7.0);
    EXPECT_EQ(kept.Element(1, 1), 1.0);
}

TEST(Matrix3dTest, TransformAppliesThisThenOther) {
    Matrix3d m(Transf::TranslateTransf(Vector(1, 0, 0)));
    m.Transform(Matrix3d(Transf::ScaleTransf(2.0)));
    EXPECT_EQ(m.Element(0, 3), 2.0);
    EXPECT_EQ(m.Element(0, 0), 2.0);
    m.Transform(m);  // with itself: the product of the old value twice
    EXPECT_EQ(m.Element(0, 0), 4.0);
    EXPECT_EQ(m.Element(0, 3), 6.0);
}

TEST(Matrix3dTest, CopiesAssignmentsAndTheMovedFromState) {
    const Transf t = Transf::TranslateTransf(Vector(1, 2, 3));
    Matrix3d a(t);
    Matrix3d b(a);
    EXPECT_NE(b.ZelTransf(), a.ZelTransf());
    EXPECT_TRUE(*b.ZelTransf() == t);

    const Transf* held = a.ZelTransf();
    Matrix3d c(std::move(a));
    EXPECT_EQ(c.ZelTransf(), held);
    EXPECT_TRUE(a.IsIdentity());
    EXPECT_EQ(a.ZelTransf(), nullptr);
    EXPECT_EQ(a.Element(0, 0), 1.0);
    // Copying an emptied Matrix3d gives a full identity.
    const Matrix3d fromEmpty(a);
    ASSERT_NE(fromEmpty.ZelTransf(), nullptr);
    EXPECT_TRUE(fromEmpty.IsIdentity());
    // Transform with an emptied side treats it as the identity.
    Matrix3d d(t);
    d.Transform(a);
    EXPECT_TRUE(*d.ZelTransf() == t);
    a.Transform(d);
    ASSERT_NE(a.ZelTransf(), nullptr);
    EXPECT_TRUE(*a.ZelTransf() == t);

    Matrix3d e;
    e = c;
    EXPECT_TRUE(*e.ZelTransf() == t);
    Matrix3d& self = e;
    e = self;
    e = std::move(self);
    ASSERT_NE(e.ZelTransf(), nullptr);
    e = Transf::ScaleTransf(2.0);
    EXPECT_EQ(e.Element(2, 2), 2.0);
    // Assigning the held transform to its owner does nothing.
    const Transf* own = e.ZelTransf();
    e = *own;
    EXPECT_EQ(e.ZelTransf(), own);
    Transf moved = Transf::ScaleTransf(4.0);
    e = std::move(moved);
    EXPECT_EQ(e.Element(0, 0), 4.0);
    e = std::move(c);
    EXPECT_EQ(e.ZelTransf(), held);
    EXPECT_EQ(c.ZelTransf(), nullptr);
}

}  // namespace
}  // namespace Zel
