// The 3x3 matrix: element access, inversion and the factories.
#include "zel/geometry/Matrix.h"

#include <cmath>

namespace Zel {

// Holds the arithmetic of 3x3 matrices of doubles, with element (r, c) at entry r * 3 + c of the
// block behind m_d. The factories start from a default-made Matrix, which is all zeros, and write
// only what they need on top. Inverse and SafeInverse share one adjugate routine and differ in
// whether the determinant is tested first. Reflection and Rotation take an outer product from
// Outer, scale it and then add the remaining terms in place.
Matrix::Matrix() = default;
Matrix::Matrix(const Matrix&) = default;
Matrix::Matrix(Matrix&&) noexcept = default;
Matrix& Matrix::operator=(const Matrix&) = default;
Matrix& Matrix::operator=(Matrix&&) noexcept = default;
Matrix::~Matrix() = default;

// m_d must come with its block already made, because SetRows writes straight through it.
Matrix::Matrix(const Vector& a, const Vector& b, const Vector& c) { SetRows(a, b, c); }

Vector Matrix::Row(int32_t r) const noexcept {
    const double* e = m_d->e + r * 3;
    return Vector(e[0], e[1], e[2]);
}

Vector Matrix::Column(int32_t c) const noexcept {
    // A column's entries lie three apart: column 1 is entries 1, 4 and 7.
    const double* e = m_d->e;
    return Vector(e[c], e[3 + c], e[6 + c]);
}

void Matrix::SetRow(int32_t r, const Vector& v) noexcept {
    double* e = m_d->e + r * 3;
    e[0] = v.X();
    e[1] = v.Y();
    e[2] = v.Z();
}

void Matrix::SetColumn(int32_t c, const Vector& v) noexcept {
    double* e = m_d->e;
    e[c] = v.X();
    e[3 + c] = v.Y();
    e[6 + c] = v.Z();
}

void Matrix::SetRows(const Vector& a, const Vector& b, const Vector& c) noexcept {
    SetRow(0, a);
    SetRow(1, b);
    SetRow(2, c);
}

void Matrix::SetColumns(const Vector& a, const Vector& b, const Vector& c) noexcept {
    SetColumn(0, a);
    SetColumn(1, b);
    SetColumn(2, c);
}

double Matrix::Determinant() const noexcept {
    const double* m = m_d->e;
    // Along the first column.
    return m[0] * (m[4] * m[8] - m[5] * m[7]) - m[3] * (m[1] * m[8] - m[2] * m[7]) +
           m[6] * (m[1] * m[5] - m[2] * m[4]);
}

namespace {

// The adjugate of m divided by d.
void AdjugateOver(const double* m, double d, double* out) noexcept {
    // Entry (r, c) takes the cofactor of (c, r), so the transposition is already in the indices:
    // out[1] uses m[1], m[2], m[7] and m[8], what is left without row 1 and column 0. out must not
    // overlap m, as later lines still read entries that earlier ones would have overwritten.
    out[0] = (m[4] * m[8] - m[5] * m[7]) / d;
    out[1] = (m[2] * m[7] - m[1] * m[8]) / d;
    out[2] = (m[1] * m[5] - m[2] * m[4]) / d;
    out[3] = (m[5] * m[6] - m[3] * m[8]) / d;
    out[4] = (m[0] * m[8] - m[2] * m[6]) / d;
    out[5] = (m[2] * m[3] - m[0] * m[5]) / d;
    out[6] = (m[3] * m[7] - m[4] * m[6]) / d;
    out[7] = (m[1] * m[6] - m[0] * m[7]) / d;
    out[8] = (m[0] * m[4] - m[1] * m[3]) / d;
}

}  // namespace

Matrix Matrix::Inverse() const {
    Matrix result;
    // For diag(2, 4, 5) the determinant is 40 and entry 0 becomes 20 / 40 = 0.5.
    AdjugateOver(m_d->e, Determinant(), result.m_d->e);
    return result;
}

bool Matrix::SafeInverse(Matrix& out) const {
    const double d = Determinant();
    // A NaN determinant fails the test too.
    if (!(std::fabs(d) >= MathUtil::kZEROTOLERANCE)) return false;
    // out may be this matrix.
    double inverse[9];
    AdjugateOver(m_d->e, d, inverse);
    for (int i = 0; i < 9; ++i) out.m_d->e[i] = inverse[i];
    return true;
}

Matrix Matrix::Transpose() const {
    Matrix result;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) result.m_d->e[c * 3 + r] = m_d->e[r * 3 + c];
    return result;
}

// The comparison is negated so that a NaN element, which fails every comparison, makes the answer
// false.
bool Matrix::IsIdentity() const noexcept {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (!(std::fabs(m_d->e[r * 3 + c] - (r == c ? 1.0 : 0.0)) <= MathUtil::kZEROTOLERANCE)) return false;
    return true;
}

Matrix Matrix::Scaling(double s) { return Scaling(s, s, s); }

Matrix Matrix::Scaling(double sx, double sy, double sz) {
    Matrix result;
    result.m_d->e[0] = sx;
    result.m_d->e[4] = sy;
    result.m_d->e[8] = sz;
    return result;
}

Matrix Matrix::Scaling(Vector v) { return Scaling(v.X(), v.Y(), v.Z()); }

Matrix Matrix::Outer(const Vector& a, const Vector& b) {
    Matrix result;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) result.m_d->e[i * 3 + j] = a[i] * b[j];
    return result;
}

Matrix Matrix::Reflection(const Vector& normal) {
    const UnitVector u = UnitVector::Normalise(normal);
    // For the normal (0, 0, 2), u is (0, 0, 1) and only entry 8 of the product is set. Scaling
    // makes it -2, and adding 1 along the diagonal gives diag(1, 1, -1).
    Matrix result = Outer(u, u);
    result *= -2.0;
    for (int i = 0; i < 3; ++i) result.m_d->e[i * 4] += 1.0;
    return result;
}

Matrix Matrix::Rotation(double angle, const Vector& axis) {
    const UnitVector u = UnitVector::Normalise(axis);
    const double s = std::sin(angle);
    const double c = std::cos(angle);
    Matrix result = Outer(u, u);
    // Scaling must come before c is added to the diagonal, or c would be scaled as well.
    result *= 1.0 - c;
    double* e = result.m_d->e;
    for (int i = 0; i < 3; ++i) e[i * 4] += c;
    // The signs suit row vectors; reversing them would turn the other way. A quarter turn about
    // (1, 0, 0) gives e[5] = 1 and e[7] = -1, so row 1 is (0, 0, 1), the image of the y axis.
    e[5] += s * u.X();  // (1, 2)
    e[7] -= s * u.X();  // (2, 1)
    e[6] += s * u.Y();  // (2, 0)
    e[2] -= s * u.Y();  // (0, 2)
    e[1] += s * u.Z();  // (0, 1)
    e[3] -= s * u.Z();  // (1, 0)
    return result;
}

Matrix& Matrix::operator*=(double s) noexcept {
    for (double& v : m_d->e) v *= s;
    return *this;
}

namespace {

// out = a * b; out may be a or b.
void Multiply(const double* a, const double* b, double* out) noexcept {
    // The local array is needed because operator*= passes its own block as both a and out, and
    // each row of a is read three times.
    double product[9];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            product[i * 3 + j] = a[i * 3] * b[j] + a[i * 3 + 1] * b[3 + j] + a[i * 3 + 2] * b[6 + j];
    for (int i = 0; i < 9; ++i) out[i] = product[i];
}

}  // namespace

Matrix& Matrix::operator*=(const Matrix& other) noexcept {
    Multiply(m_d->e, other.m_d->e, m_d->e);
    return *this;
}

Matrix& Matrix::operator+=(const Matrix& other) noexcept {
    for (int i = 0; i < 9; ++i) m_d->e[i] += other.m_d->e[i];
    return *this;
}

Matrix& Matrix::operator-=(const Matrix& other) noexcept {
    for (int i = 0; i < 9; ++i) m_d->e[i] -= other.m_d->e[i];
    return *this;
}

void Matrix::Zero() noexcept {
    for (double& v : m_d->e) v = 0.0;
}

// With row vectors, p * (a * b) applies a first and then b.
Matrix operator*(const Matrix& a, const Matrix& b) {
    Matrix result(a);
    result *= b;
    return result;
}

}  // namespace Zel
