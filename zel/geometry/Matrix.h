// The 3x3 matrix of doubles in which linear maps of space are held.
//
// Points and vectors are row vectors: p * M is the row vector times the
// matrix, and element (r, c) is row r, column c, so the rows of M are the
// images of the axes:
//
//   Matrix m = Matrix::Rotation(MathUtil::kPI / 2, Vector(0, 0, 1));
//   Vector(1, 0, 0) * m;        // (0, 1, 0): a quarter turn counter-clockwise
//   m * Vector(1, 0, 0);        // (0, -1, 0): the column-vector product
//
// A Matrix holds its nine elements in one heap block, copied with the matrix;
// a moved-from Matrix holds none and may only be destroyed or assigned to.
// Indices are not checked.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/geometry/Position.h"
#include "zel/geometry/Vector.h"

namespace Zel {

namespace internal {

// The nine elements in row-major order: (r, c) is entry r * 3 + c. Zero when
// made.
struct MatrixElements {
    double e[9]{};
};

}  // namespace internal

class ZEL_API Matrix {
public:
    // The zero matrix.
    Matrix();
    Matrix(const Matrix&);
    Matrix(Matrix&&) noexcept;
    Matrix& operator=(const Matrix&);
    Matrix& operator=(Matrix&&) noexcept;
    ~Matrix();
    // a, b and c as rows 0, 1 and 2.
    Matrix(const Vector& a, const Vector& b, const Vector& c);

    double Element(int32_t r, int32_t c) const noexcept { return m_d->e[r * 3 + c]; }
    void SetElement(int32_t r, int32_t c, double value) noexcept { m_d->e[r * 3 + c] = value; }
    Vector Row(int32_t r) const noexcept;
    Vector Column(int32_t c) const noexcept;
    void SetRow(int32_t r, const Vector& v) noexcept;
    void SetColumn(int32_t c, const Vector& v) noexcept;
    void SetRows(const Vector& a, const Vector& b, const Vector& c) noexcept;
    void SetColumns(const Vector& a, const Vector& b, const Vector& c) noexcept;

    double Determinant() const noexcept;
    // The adjugate divided by the determinant, untested: a singular matrix
    // gives non-finite elements. SafeInverse is the tested form.
    Matrix Inverse() const;
    // Writes the inverse to out and answers true, unless |determinant| is
    // below MathUtil::kZEROTOLERANCE: then out is left as it was.
    bool SafeInverse(Matrix& out) const;
    Matrix Transpose() const;
    // Every element within MathUtil::kZEROTOLERANCE of the identity's.
    bool IsIdentity() const noexcept;

    // diag(s, s, s).
    static Matrix Scaling(double s);
    static Matrix Scaling(double sx, double sy, double sz);
    // diag(v.x, v.y, v.z).
    static Matrix Scaling(Vector v);
    // Element (i, j) = a_i * b_j.
    static Matrix Outer(const Vector& a, const Vector& b);
    // The mirror in the plane through the origin with the given normal,
    // I - 2uu^T for the normalised u; the identity for a null normal.
    static Matrix Reflection(const Vector& normal);
    // The turn by angle radians about axis, counter-clockwise by the right-hand
    // rule when applied as p * M; c times the identity for a null axis.
    static Matrix Rotation(double angle, const Vector& axis);

    Matrix& operator*=(double s) noexcept;
    // this becomes this * other.
    Matrix& operator*=(const Matrix& other) noexcept;
    Matrix& operator+=(const Matrix& other) noexcept;
    Matrix& operator-=(const Matrix& other) noexcept;

    // The elements in row-major order, for the products that run per point.
    const double* Elements() const noexcept { return m_d->e; }

private:
    void Zero() noexcept;

    internal::ImplPtr<internal::MatrixElements> m_d;
};

ZEL_API Matrix operator*(const Matrix& a, const Matrix& b);

// The row vector on the left: x' = x m00 + y m10 + z m20, and so on.
inline Position operator*(const Position& p, const Matrix& m) noexcept {
    const double* e = m.Elements();
    return Position(p.X() * e[0] + p.Y() * e[3] + p.Z() * e[6], p.X() * e[1] + p.Y() * e[4] + p.Z() * e[7],
                    p.X() * e[2] + p.Y() * e[5] + p.Z() * e[8]);
}
inline Vector operator*(const Vector& v, const Matrix& m) noexcept {
    const double* e = m.Elements();
    return Vector(v.X() * e[0] + v.Y() * e[3] + v.Z() * e[6], v.X() * e[1] + v.Y() * e[4] + v.Z() * e[7],
                  v.X() * e[2] + v.Y() * e[5] + v.Z() * e[8]);
}
// The column vector on the right: x' = m00 x + m01 y + m02 z, and so on.
inline Position operator*(const Matrix& m, const Position& p) noexcept {
    const double* e = m.Elements();
    return Position(e[0] * p.X() + e[1] * p.Y() + e[2] * p.Z(), e[3] * p.X() + e[4] * p.Y() + e[5] * p.Z(),
                    e[6] * p.X() + e[7] * p.Y() + e[8] * p.Z());
}
inline Vector operator*(const Matrix& m, const Vector& v) noexcept {
    const double* e = m.Elements();
    return Vector(e[0] * v.X() + e[1] * v.Y() + e[2] * v.Z(), e[3] * v.X() + e[4] * v.Y() + e[5] * v.Z(),
                  e[6] * v.X() + e[7] * v.Y() + e[8] * v.Z());
}

inline Position& Position::operator*=(const Matrix& m) noexcept { return *this = *this * m; }
inline Vector& Vector::operator*=(const Matrix& m) noexcept { return *this = *this * m; }

}  // namespace Zel
