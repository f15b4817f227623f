// Affine transforms: the factories, composition and inversion.
#include "zel/geometry/Transf.h"

#include <cmath>

namespace Zel {

namespace {

constexpr double kOneThird = 1.0 / 3.0;

// Exactly the identity: a NaN anywhere makes it false.
bool IsExactIdentity(const Matrix& a, const Vector& t, double s) noexcept {
    if (!(s == 1.0 && t.X() == 0.0 && t.Y() == 0.0 && t.Z() == 0.0)) return false;
    const double* e = a.Elements();
    for (int i = 0; i < 9; ++i)
        if (!(e[i] == (i % 4 == 0 ? 1.0 : 0.0))) return false;
    return true;
}

// Into the block that to already holds: no allocation.
void CopyElements(const Matrix& from, Matrix& to) noexcept {
    if (&from == &to) return;
    const double* e = from.Elements();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) to.SetElement(r, c, e[r * 3 + c]);
}

}  // namespace

namespace internal {

TransfRecord::TransfRecord() : affine(Matrix::Scaling(1.0)) {}

TransfRecord::TransfRecord(const TransfRecord& other) : TransfRecord() {
    if (other.identity) return;
    Set(other.affine, other.translation, other.scaling, other.rotate, other.reflect, other.shear);
}

void TransfRecord::Set(const Matrix& a, const Vector& t, double s, bool rot, bool refl, bool sh) noexcept {
    CopyElements(a, affine);
    translation = t;
    scaling = s;
    rotate = rot;
    reflect = refl;
    shear = sh;
    identity = IsExactIdentity(affine, translation, scaling);
}

}  // namespace internal

Transf::Transf() = default;
Transf::Transf(const Transf&) = default;
Transf::Transf(Transf&&) noexcept = default;
Transf& Transf::operator=(const Transf&) = default;
Transf& Transf::operator=(Transf&&) noexcept = default;
Transf::~Transf() = default;

Transf::Transf(const Matrix& affine, const Vector& translation, double scaling, bool rotate, bool reflect, bool shear) {
    m_d->Set(affine, translation, scaling, rotate, reflect, shear);
}

Transf Transf::RestoreTransf(const Matrix& affine, const Vector& translation, double scaling, bool rotate,
                             bool reflect, bool shear) {
    return Transf(affine, translation, scaling, rotate, reflect, shear);
}

Transf Transf::HomogeneousTransf(const double m[4][4], bool& ok) {
    Matrix a;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) a.SetElement(i, j, m[j][i]);
    const double d = a.Determinant();
    const double s = std::pow(std::fabs(d), kOneThird);
    const bool degenerate = !(std::fabs(s) > MathUtil::kZEROTOLERANCE);
    if (!degenerate) a *= 1.0 / s;

    bool rotate = false;
    bool negativeDiagonal = false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const double e = a.Element(i, j);
            if (i != j && !MathUtil::IsEqual(e, 0.0, MathUtil::kZEROTOLERANCE)) rotate = true;
            if (i == j && e < 0.0) negativeDiagonal = true;
        }
    if (d > 0.0 && negativeDiagonal) rotate = true;
    const bool reflect = d < 0.0;

    bool shear = false;
    for (int i = 0; i < 3; ++i)
        for (int j = i; j < 3; ++j)
            if (!MathUtil::IsEqual(a.Row(i) % a.Row(j), i == j ? 1.0 : 0.0, MathUtil::kZEROTOLERANCE)) shear = true;

    const Vector t(m[0][3], m[1][3], m[2][3]);

    // Infinite or NaN entries decompose into something that looks usable (an
    // infinite determinant divides the linear part down to zeros), so they
    // are refused along with the degenerate ones.
    bool finite = std::isfinite(s);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) finite = finite && std::isfinite(m[r][c]);
    ok = finite && !degenerate && std::fabs(m[3][0]) <= MathUtil::kZEROTOLERANCE &&
         std::fabs(m[3][1]) <= MathUtil::kZEROTOLERANCE && std::fabs(m[3][2]) <= MathUtil::kZEROTOLERANCE &&
         std::fabs(m[3][3] - 1.0) <= MathUtil::kZEROTOLERANCE;
    return Transf(a, t, s, rotate, reflect, shear);
}

Transf Transf::CoordinateTransf(const Position& origin, const UnitVector& xAxis, const UnitVector& refDir) {
    const UnitVector y = UnitVector::Normalise(refDir - (refDir % xAxis) * xAxis);
    const Vector z = xAxis * y;
    const bool rotate = !(MathUtil::SameVector(xAxis, UnitVector::kXAxis, MathUtil::kZEROTOLERANCE) &&
                          MathUtil::SameVector(y, UnitVector::kYAxis, MathUtil::kZEROTOLERANCE));
    return Transf(Matrix(xAxis, y, z), origin - Position::kOrigin, 1.0, rotate, false, false);
}

Transf Transf::RotateTransf(double angle, const Vector& axis, const Position* center) {
    // Matrix::Rotation turns a null axis into cos(angle) times the identity,
    // a scaling that the flags would call an orthonormal turn (and Inverse
    // would then get wrong); a turn about no axis is no turn.
    if (UnitVector::Normalise(axis).IsNullUnitvec()) return Transf();
    if (center == nullptr || MathUtil::SamePoint(*center, Position::kOrigin, MathUtil::kVECLENTOLERANCE))
        return Transf(Matrix::Rotation(angle, axis), Vector(), 1.0, angle != 0.0, false, false);
    Transf result = TranslateTransf(Position::kOrigin - *center);
    result *= RotateTransf(angle, axis, nullptr);
    result *= TranslateTransf(*center - Position::kOrigin);
    return result;
}

Transf Transf::ScaleTransf(double s) { return Transf(Matrix::Scaling(1.0), Vector(), s, false, s < 0.0, false); }

Transf Transf::ScaleTransf(double sx, double sy, double sz) {
    if (std::fabs(sx - sy) < MathUtil::kZEROTOLERANCE && std::fabs(sy - sz) < MathUtil::kZEROTOLERANCE)
        return ScaleTransf(sx);
    const double product = sx * sy * sz;
    const double c = std::pow(std::fabs(product), kOneThird);
    return Transf(Matrix::Scaling(sx / c, sy / c, sz / c), Vector(), c, false, product < 0.0, true);
}

Transf Transf::TranslateTransf(const Vector& t) { return Transf(Matrix::Scaling(1.0), t, 1.0, false, false, false); }

bool Transf::SameTransform(const Transf& a, const Transf& b, double tol) {
    // Written as "not within tol", so that a NaN part never counts as the same.
    const auto differ = [tol](double x, double y) { return !(std::fabs(x - y) <= tol); };
    const internal::TransfRecord& ra = *a.m_d;
    const internal::TransfRecord& rb = *b.m_d;
    if (differ(ra.scaling, rb.scaling)) return false;
    for (int i = 0; i < 3; ++i) {
        if (differ(ra.translation[i], rb.translation[i])) return false;
        for (int j = 0; j < 3; ++j)
            if (differ(ra.affine.Element(i, j), rb.affine.Element(i, j))) return false;
    }
    return true;
}

Transf Transf::Inverse() const {
    const internal::TransfRecord& r = *m_d;
    if (r.identity) return ScaleTransf(1.0);
    if (r.shear) {
        Matrix b = r.affine.Inverse();
        // The Frobenius norm of b. For the diagonal linear part of a scaling
        // it is the norm of the diagonal; taking all nine elements keeps it
        // from vanishing for a linear part whose diagonal is zero. Any n gives
        // the same map, since b / n and s' = n / s cancel.
        const double* e = b.Elements();
        double sum = 0.0;
        for (int i = 0; i < 9; ++i) sum += e[i] * e[i];
        const double n = std::sqrt(sum);
        b *= 1.0 / n;
        const double s = n / r.scaling;
        const Vector t = -((r.translation * b) * s);
        return Transf(b, t, s, r.rotate, r.reflect, r.shear);
    }
    const Transf back(Matrix::Scaling(1.0), -r.translation, 1.0, false, false, false);
    const Transf turn(r.affine.Transpose(), Vector(), 1.0 / r.scaling, r.rotate, r.reflect, false);
    return back * turn;
}

Transf& Transf::Transform(const Transf& other) {
    *this = *this * other;
    return *this;
}

Transf& Transf::operator*=(const Transf& other) {
    if (other.Identity()) return *this;
    return Transform(other);
}

bool Transf::operator==(const Transf& other) const noexcept {
    if (!m_d || !other.m_d) return false;
    const internal::TransfRecord& a = *m_d;
    const internal::TransfRecord& b = *other.m_d;
    if (!(a.scaling == b.scaling)) return false;
    for (int i = 0; i < 3; ++i)
        if (!(a.translation[i] == b.translation[i])) return false;
    const double* ea = a.affine.Elements();
    const double* eb = b.affine.Elements();
    for (int i = 0; i < 9; ++i)
        if (!(ea[i] == eb[i])) return false;
    return true;
}

Transf operator*(const Transf& a, const Transf& b) {
    if (a.Identity()) return b.Identity() ? Transf() : b;
    if (b.Identity()) return a;
    const Matrix& ab = *b.AffineMatrix();
    const double sb = b.Scaling();
    return Transf(*a.AffineMatrix() * ab, (a.Translation() * ab) * sb + b.Translation(), a.Scaling() * sb,
                  a.Rotate() || b.Rotate(), a.Reflect() != b.Reflect(), a.Shear() || b.Shear());
}

Transf operator*(const Transf& a, const Transf* b) { return b ? a * *b : a; }

}  // namespace Zel
