// The 3x3 matrix: element layout, products in both vector layouts, inversion
// and the factories.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "zel/geometry/Matrix.h"

namespace Zel {
namespace {

// Exercises Matrix mostly on one small whole-number matrix whose products, determinant and
// transpose can be worked out by hand. Arithmetic that stays in small whole numbers can be
// compared exactly; rotations, reflections and inverses round, so they are compared within kTol or
// through the tolerance inside IsIdentity. The tests share no state and can run in any order.
constexpr double kTol = 1e-12;

// The last element is 10 rather than 9 to keep the matrix invertible: 1*(50-48) - 2*(40-42) +
// 3*(32-35) = 2 + 4 - 9 = -3. With 9 the rows would be dependent and the determinant 0.
Matrix Sample() { return Matrix(Vector(1, 2, 3), Vector(4, 5, 6), Vector(7, 8, 10)); }

// The checks are non-fatal, so all three components are compared even when the first differs. A
// failure is reported at a line in here, not at the caller's.
void ExpectNear(const Vector& v, double x, double y, double z) {
    EXPECT_NEAR(v.X(), x, kTol);
    EXPECT_NEAR(v.Y(), y, kTol);
    EXPECT_NEAR(v.Z(), z, kTol);
}

TEST(MatrixTest, DefaultIsZeroAndElementsAreRowMajor) {
    Matrix zero;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(zero.Element(r, c), 0.0);

    const Matrix m = Sample();
    EXPECT_EQ(m.Element(0, 1), 2.0);
    EXPECT_EQ(m.Element(1, 0), 4.0);
    // Row-major index: row * 3 + column, here 5.
    EXPECT_EQ(m.Elements()[1 * 3 + 2], 6.0);
    ExpectNear(m.Row(2), 7, 8, 10);
    ExpectNear(m.Column(2), 3, 6, 10);

    Matrix n;
    // These are Sample()'s columns; stored as rows by mistake they would give its transpose.
    n.SetColumns(Vector(1, 4, 7), Vector(2, 5, 8), Vector(3, 6, 10));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(n.Element(r, c), m.Element(r, c));
    n.SetRow(0, Vector(9, 9, 9));
    // Written after the row, so the shared element (0, 2) ends as -1 and row 0 reads 9, 9, -1.
    n.SetColumn(2, Vector(-1, -2, -3));
    ExpectNear(n.Row(0), 9, 9, -1);
    ExpectNear(n.Column(2), -1, -2, -3);
}

TEST(MatrixTest, RowAndColumnVectorProducts) {
    const Matrix m = Sample();
    // Row vector on the left: x' = x m00 + y m10 + z m20.
    ExpectNear(Vector(1, 0, 0) * m, 1, 2, 3);
    // Column sums: 1+4+7, 2+5+8 and 3+6+10.
    ExpectNear(Vector(1, 1, 1) * m, 12, 15, 19);
    const Position p = Position(0, 1, 0) * m;
    EXPECT_EQ(p.X(), 4.0);
    EXPECT_EQ(p.Z(), 6.0);
    // Column vector on the right: x' = m00 x + m01 y + m02 z.
    ExpectNear(m * Vector(1, 0, 0), 1, 4, 7);
    // Row 2 summed, 7+8+10 = 25; the row-vector form would give 19.
    EXPECT_EQ((m * Position(1, 1, 1)).Z(), 25.0);

    Vector v(1, 1, 1);
    // The compound form takes v as a row vector; as a column it would become 6, 15, 25.
    v *= m;
    ExpectNear(v, 12, 15, 19);
    Position q(1, 1, 1);
    q *= m;
    EXPECT_EQ(q.Y(), 15.0);
}

TEST(MatrixTest, ProductIsOrdinaryAndSelfProductIsSafe) {
    const Matrix a = Sample();
    const Matrix b = Matrix::Rotation(0.3, Vector(1, 2, 3));
    const Matrix ab = a * b;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double sum = 0.0;
            for (int k = 0; k < 3; ++k) sum += a.Element(i, k) * b.Element(k, j);
            EXPECT_NEAR(ab.Element(i, j), sum, kTol);
        }
    // The row-vector product applies a first: v * (a * b) == (v * a) * b.
    const Vector v(0.5, -1, 2);
    const Vector lhs = v * ab;
    const Vector rhs = (v * a) * b;
    ExpectNear(lhs, rhs.X(), rhs.Y(), rhs.Z());

    Matrix square = a;
    // Operand and destination are the same object, so the product must not overwrite elements it
    // still has to read. Element (0, 0) becomes 30; stored too early, it would turn (0, 1) from
    // 2+10+24 = 36 into 60+10+24 = 94.
    square *= square;
    const Matrix expected = a * a;
    for (int i = 0; i < 9; ++i) EXPECT_EQ(square.Elements()[i], expected.Elements()[i]);

    Matrix sum = a;
    sum += a;
    sum -= a;
    sum *= 2.0;
    EXPECT_EQ(sum.Element(2, 2), 20.0);
}

TEST(MatrixTest, DeterminantInverseAndTranspose) {
    const Matrix m = Sample();
    EXPECT_NEAR(m.Determinant(), -3.0, kTol);
    const Matrix product = m * m.Inverse();
    EXPECT_TRUE(product.IsIdentity()) << product.Element(0, 0);
    Matrix out;
    ASSERT_TRUE(m.SafeInverse(out));
    EXPECT_TRUE((out * m).IsIdentity());
    // The inverse may be written over the matrix itself.
    Matrix self = m;
    // Every cofactor needs original elements, so the result can't be stored piecemeal while they
    // are still being read.
    ASSERT_TRUE(self.SafeInverse(self));
    EXPECT_TRUE((self * m).IsIdentity());

    const Matrix t = m.Transpose();
    EXPECT_EQ(t.Element(0, 2), 7.0);
    EXPECT_EQ(t.Element(2, 0), 3.0);
}

TEST(MatrixTest, SafeInverseRefusesANearlySingularMatrix) {
    const Matrix tiny = Matrix::Scaling(1e-14, 1.0, 1.0);
    ASSERT_DOUBLE_EQ(tiny.Determinant(), 1e-14);
    // A recognisable old value, to show that a refused inversion leaves the output as it was.
    Matrix out = Matrix::Scaling(7.0);
    EXPECT_FALSE(tiny.SafeInverse(out));
    EXPECT_EQ(out.Element(0, 0), 7.0);
    EXPECT_EQ(out.Element(0, 1), 0.0);
    // The untested form still divides.
    EXPECT_DOUBLE_EQ(tiny.Inverse().Element(0, 0), 1e14);

    // Row 1 is twice row 0, so the determinant is exactly 0. The untested inverse then divides the
    // cofactor 4 by zero, which gives an infinity instead of an exception.
    Matrix singular(Vector(1, 2, 3), Vector(2, 4, 6), Vector(0, 0, 1));
    EXPECT_FALSE(singular.SafeInverse(out));
    EXPECT_FALSE(std::isfinite(singular.Inverse().Element(0, 0)));
}

TEST(MatrixTest, IsIdentityIsTolerant) {
    Matrix m = Matrix::Scaling(1.0);
    EXPECT_TRUE(m.IsIdentity());
    // Together with the next value this brackets the tolerance: at least 1e-13 and below 2e-13.
    m.SetElement(1, 2, 1e-13);
    EXPECT_TRUE(m.IsIdentity());
    m.SetElement(1, 2, 2e-13);
    EXPECT_FALSE(m.IsIdentity());
    EXPECT_FALSE(Matrix().IsIdentity());
}

TEST(MatrixTest, Factories) {
    const Matrix s = Matrix::Scaling(Vector(2, 3, 4));
    EXPECT_EQ(s.Element(1, 1), 3.0);
    EXPECT_EQ(s.Element(1, 0), 0.0);
    EXPECT_EQ(Matrix::Scaling(5.0).Element(2, 2), 5.0);

    const Matrix o = Matrix::Outer(Vector(1, 2, 3), Vector(4, 5, 6));
    // Element (r, c) is first[r] * second[c]: 2*6 = 12 here and 3*5 = 15 below. Swapped arguments
    // would exchange the two.
    EXPECT_EQ(o.Element(1, 2), 12.0);
    EXPECT_EQ(o.Element(2, 1), 15.0);

    // The mirror in the plane x = y swaps x and y, whatever the normal's length.
    const Matrix r = Matrix::Reflection(Vector(3, -3, 0));
    ExpectNear(Vector(1, 2, 5) * r, 2, 1, 5);
    EXPECT_NEAR(r.Determinant(), -1.0, kTol);
    // A zero normal defines no plane, and the answer is the identity.
    EXPECT_TRUE(Matrix::Reflection(Vector()).IsIdentity());

    // A quarter turn about z turns x to y when applied on the right of a row.
    const Matrix q = Matrix::Rotation(MathUtil::kPI / 2, Vector(0, 0, 2));
    ExpectNear(Vector(1, 0, 0) * q, 0, 1, 0);
    ExpectNear(Vector(0, 1, 0) * q, -1, 0, 0);
    const Matrix qx = Matrix::Rotation(MathUtil::kPI / 2, Vector(1, 0, 0));
    ExpectNear(Vector(0, 1, 0) * qx, 0, 0, 1);
    const Matrix qy = Matrix::Rotation(MathUtil::kPI / 2, Vector(0, 1, 0));
    ExpectNear(Vector(0, 0, 1) * qy, 1, 0, 0);
    // A zero axis does not give the identity: the cosine stays on the diagonal, cos 60° = 0.5, and
    // the off-diagonal terms vanish.
    const Matrix null = Matrix::Rotation(MathUtil::kPI / 3, Vector());
    EXPECT_NEAR(null.Element(0, 0), 0.5, kTol);
    EXPECT_NEAR(null.Element(0, 1), 0.0, kTol);
}

TEST(MatrixTest, CopiesAreDeepAndMovesHandTheBlockOver) {
    Matrix a = Sample();
    Matrix b = a;
    b.SetElement(0, 0, 100.0);
    EXPECT_EQ(a.Element(0, 0), 1.0);
    // Remembered before the move; finding the same address in c shows that the storage changed
    // owner without being copied.
    const double* block = b.Elements();
    Matrix c = std::move(b);
    EXPECT_EQ(c.Elements(), block);
    b = a;  // a moved-from matrix may be assigned to
    EXPECT_EQ(b.Element(2, 2), 10.0);
}

}  // namespace
}  // namespace Zel
