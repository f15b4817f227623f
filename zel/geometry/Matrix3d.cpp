// The interface transform and its homogeneous view.
#include "zel/geometry/Matrix3d.h"

#include <utility>

#include "zel/geometry/IMatrix.h"

namespace Zel {

// Keeps a transform behind an owning pointer and answers for it as a 4x4 matrix. Arrays pass
// through SetHomogeneousTransf, which decomposes them first and touches the held transform only on
// success. Changes end in the assignment operators, which replace the Transf object instead of
// writing into it, so a pointer taken earlier from ZelTransf does not survive a change.
IMatrix::~IMatrix() = default;

Matrix3d::Matrix3d() : m_transf(std::make_unique<Transf>()) {}

Matrix3d::Matrix3d(const Matrix3d& other)
    : IMatrix(other), m_transf(other.m_transf ? std::make_unique<Transf>(*other.m_transf) : std::make_unique<Transf>()) {}

Matrix3d::Matrix3d(Matrix3d&& other) noexcept : IMatrix(other), m_transf(std::move(other.m_transf)) {}

Matrix3d::Matrix3d(const Transf& t) : m_transf(std::make_unique<Transf>(t)) {}

Matrix3d::Matrix3d(const double* m) : m_transf(std::make_unique<Transf>()) {
    if (m == nullptr) return;
    // The setter takes rows of four doubles, to which a flat pointer does not convert. Its result
    // is dropped because a refusal leaves the identity made above.
    double array[4][4];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) array[r][c] = m[r * 4 + c];
    SetHomogeneousTransf(array);
}

Matrix3d::~Matrix3d() = default;

Matrix3d& Matrix3d::operator=(const Matrix3d& other) {
    if (this != &other) *this = other.m_transf ? *other.m_transf : Transf();
    return *this;
}

Matrix3d& Matrix3d::operator=(Matrix3d&& other) noexcept {
    if (this != &other) m_transf = std::move(other.m_transf);
    return *this;
}

Matrix3d& Matrix3d::operator=(const Transf& t) {
    // The new Transf is complete before the old one is released, so an exception while making it
    // leaves the held transform in place.
    if (&t != m_transf.get()) m_transf = std::make_unique<Transf>(t);
    return *this;
}

Matrix3d& Matrix3d::operator=(Transf&& t) {
    if (&t != m_transf.get()) m_transf = std::make_unique<Transf>(std::move(t));
    return *this;
}

int32_t Matrix3d::RowDimension() const { return 4; }
int32_t Matrix3d::ColDimension() const { return 4; }

double Matrix3d::Element(int32_t row, int32_t col) const {
    if (row < 0 || row > 3 || col < 0 || col > 3) return 0.0;
    if (row == 3) return col == 3 ? 1.0 : 0.0;
    if (!m_transf) return row == col ? 1.0 : 0.0;
    if (col == 3) return (*m_transf->TranslationVector())[row];
    // The indices swap because A is laid out for row vectors: H(0, 1) reads A(1, 0). The scaling
    // is stored apart from A and multiplied in here.
    return m_transf->Scaling() * m_transf->AffineMatrix()->Element(col, row);
}

bool Matrix3d::IsIdentity() const noexcept { return !m_transf || m_transf->Identity(); }

bool Matrix3d::SetHomogeneousTransf(const double m[4][4]) {
    if (m == nullptr) return false;
    bool ok = false;
    Transf t = Transf::HomogeneousTransf(m, ok);
    if (ok) SetTransf(std::move(t));
    return ok;
}

bool Matrix3d::SetTransf(const double m[4][4]) {
    if (m == nullptr) return false;
    // Transposing turns one layout into the other: m[3][0] lands in transposed[0][3].
    double transposed[4][4];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) transposed[c][r] = m[r][c];
    return SetHomogeneousTransf(transposed);
}

void Matrix3d::SetTransf(const Transf& t) { *this = t; }
void Matrix3d::SetTransf(Transf&& t) { *this = std::move(t); }
void Matrix3d::SetScalingTransf(double s) { SetTransf(Transf::ScaleTransf(s)); }

Matrix3d& Matrix3d::Transform(const Matrix3d& other) {
    // A side that holds no transform counts as the identity.
    if (!other.m_transf) return *this;
    if (!m_transf) return *this = other;
    // The product is worked out before the held transform is replaced, so other may be this
    // object.
    SetTransf(*m_transf * *other.m_transf);
    return *this;
}

}  // namespace Zel
