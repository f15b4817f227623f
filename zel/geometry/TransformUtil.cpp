// Concatenation, inversion, unit conversion and frame change of interface
// transforms.
#include "zel/geometry/TransformUtil.h"

#include "zel/geometry/MathUtil.h"
#include "zel/geometry/UnitUtil.h"

namespace Zel {

namespace {

// The held transform, or the identity for a null or emptied Matrix3d.
Transf TransfOf(const Matrix3d* m) {
    if (m == nullptr || m->ZelTransf() == nullptr) return Transf();
    return *m->ZelTransf();
}

bool Converts(UnitTypeEnum from, UnitTypeEnum to) {
    // UnitScaleTransform and UnitScaleTranslate both ask this first, so neither computes a ratio
    // with kUnitType_Null.
    return from != to && from != kUnitType_Null && to != kUnitType_Null;
}

double CentimetreRatio(UnitTypeEnum from, UnitTypeEnum to) {
    return UnitUtil::ScaleFactorToCM(from) / UnitUtil::ScaleFactorToCM(to);
}

const double kNoDirection[3] = {0.0, 0.0, 0.0};

}  // namespace

Matrix3d TransformUtil::ConcatenateTransforms(const Matrix3d* a, const Matrix3d* b) {
    if (a == nullptr) return b == nullptr ? Matrix3d() : Matrix3d(*b);
    Matrix3d result(*a);
    if (b != nullptr) result.Transform(*b);
    return result;
}

Matrix3d TransformUtil::CoordChangeTransform(const double* origin, const double* xDir, const double* yDir) {
    // A null direction becomes zeros and is caught by the test below, giving the identity without
    // even the move by -origin; a null origin becomes zeros and means no move.
    if (xDir == nullptr) xDir = kNoDirection;
    if (yDir == nullptr) yDir = kNoDirection;
    if (origin == nullptr) origin = kNoDirection;
    if (MathUtil::IsZero(xDir, MathUtil::kLINEARTOLERANCE) || MathUtil::IsZero(yDir, MathUtil::kLINEARTOLERANCE))
        return Matrix3d();
    double x[3] = {xDir[0], xDir[1], xDir[2]};
    double y[3] = {yDir[0], yDir[1], yDir[2]};
    MathUtil::Normalize(x[0], x[1], x[2]);
    MathUtil::Normalize(y[0], y[1], y[2]);
    double c[3];
    // The order y, x keeps the rows x, c, y right-handed: x = (1, 0, 0) and y = (0, 1, 0) give c =
    // (0, 0, -1), so an offset of (2, 3, 4) from the origin maps to (2, -4, 3).
    MathUtil::CrossProduct(y, x, c);
    // Parallel directions make this array degenerate: R is then the identity.
    const double rows[16] = {x[0], x[1], x[2], 0.0, c[0], c[1], c[2], 0.0, y[0], y[1], y[2], 0.0, 0.0, 0.0, 0.0, 1.0};
    const Matrix3d r(rows);
    const Matrix3d t(Transf::TranslateTransf(Vector(-origin[0], -origin[1], -origin[2])));
    // The move comes first because origin is in world coordinates; turning first would subtract it
    // along the new axes.
    return ConcatenateTransforms(&t, &r);
}

Matrix3d TransformUtil::InverseMatrix(const Matrix3d* m) { return Matrix3d(TransfOf(m).Inverse()); }

Matrix3d TransformUtil::UnitScaleTransform(const Matrix3d* m, UnitTypeEnum from, UnitTypeEnum to) {
    const Transf t = TransfOf(m);
    if (!Converts(from, to)) return Matrix3d(t);
    const double k = CentimetreRatio(from, to);
    // Scaling and translation both take k, since k * ((p * A) * s + t) = (p * A) * (s * k) + t *
    // k; the linear part stays as it is.
    return Matrix3d(Transf::RestoreTransf(*t.AffineMatrix(), t.Translation() * k, t.Scaling() * k, t.Rotate(),
                                          t.Reflect(), t.Shear()));
}

Matrix3d TransformUtil::UnitScaleTranslate(const Matrix3d* m, UnitTypeEnum from, UnitTypeEnum to) {
    if (m == nullptr) return Matrix3d();
    if (Converts(from, to)) {
        Transf out;
        if (UnitScaleTranslateToTM(m, out, CentimetreRatio(from, to))) return Matrix3d(out);
    }
    // Reached when the units need no conversion or the helper found no translation to convert.
    return Matrix3d(*m);
}

bool TransformUtil::UnitScaleTranslateToTM(const Matrix3d* m, Transf& out, double k) {
    if (m == nullptr || m->ZelTransf() == nullptr) return false;
    const Transf& t = *m->ZelTransf();
    if (t.Identity() || t.TranslationVector()->IsZero(MathUtil::kZEROTOLERANCE)) return false;
    // Only the translation changes: with k = 0.1, (10, 0, 0) becomes (1, 0, 0) while a scaling of
    // 2 stays 2.
    out = Transf::RestoreTransf(*t.AffineMatrix(), t.Translation() * k, t.Scaling(), t.Rotate(), t.Reflect(),
                                t.Shear());
    return true;
}

}  // namespace Zel
