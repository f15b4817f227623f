// Affine transforms of space: a normalised linear part, a uniform scaling and
// a translation, with flags that tell at a glance what the transform does.
//
// Points are row vectors: a Transf with linear part A, scaling s and
// translation t maps a point p to (p * A) * s + t and a vector v to
// (v * A) * s. The product a * b applies a first, then b:
//
//   Transf move = Transf::TranslateTransf(Vector(1, 0, 0));
//   Transf grow = Transf::ScaleTransf(2.0);
//   Position::kOrigin * (move * grow);   // (2, 0, 0): moved, then scaled
//   Position::kOrigin * (grow * move);   // (1, 0, 0): scaled, then moved
//
// A Transf holds one record, copied with the transform; a moved-from Transf
// holds none and may only be destroyed or assigned to. Applying a transform
// to a Position or a Vector is inline and never allocates; an identity
// transform returns the value untouched. Composing and inverting build a new
// record.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/geometry/Matrix.h"
#include "zel/geometry/Position.h"
#include "zel/geometry/UnitVector.h"
#include "zel/geometry/Vector.h"

namespace Zel {

namespace internal {

// The parts of a transform. The identity flag is computed whenever a record is
// built from parts; the other flags are stored as given.
struct TransfRecord {
    // The identity.
    TransfRecord();
    // A copy of an identity record is a fresh default one, whatever flags the
    // original carried.
    TransfRecord(const TransfRecord& other);
    TransfRecord& operator=(const TransfRecord&) = delete;
    // Overwrites every part in place and computes the identity flag.
    void Set(const Matrix& a, const Vector& t, double s, bool rot, bool refl, bool sh) noexcept;

    Matrix affine;
    Vector translation;
    double scaling = 1.0;
    bool rotate = false;
    bool reflect = false;
    bool shear = false;
    bool identity = true;
};

}  // namespace internal

class ZEL_API Transf {
public:
    // The identity.
    Transf();
    Transf(const Transf&);
    Transf(Transf&&) noexcept;
    Transf& operator=(const Transf&);
    Transf& operator=(Transf&&) noexcept;
    ~Transf();
    Transf(const Matrix& affine, const Vector& translation, double scaling, bool rotate, bool reflect, bool shear);

    // The same as the full constructor.
    static Transf RestoreTransf(const Matrix& affine, const Vector& translation, double scaling, bool rotate,
                                bool reflect, bool shear);
    // Decomposes a 4x4 array in the column-vector layout (translation in
    // m[0..2][3], last row (0, 0, 0, 1)). ok answers false for an array that
    // is no usable affine transform (a degenerate linear part, a last row
    // other than (0, 0, 0, 1) within MathUtil::kZEROTOLERANCE, or an element
    // that is not finite); the decomposition is returned either way.
    static Transf HomogeneousTransf(const double m[4][4], bool& ok);
    // Maps local coordinates in the frame (origin, xAxis, y, xAxis * y) to
    // global ones, y being refDir made perpendicular to xAxis and normalised.
    static Transf CoordinateTransf(const Position& origin, const UnitVector& xAxis, const UnitVector& refDir);
    // The turn by angle radians about axis through center (the origin when
    // center is null); the identity for an axis without direction.
    static Transf RotateTransf(double angle, const Vector& axis, const Position* center);
    static Transf ScaleTransf(double s);
    // A non-uniform scaling: a shearing linear part of determinant +-1 times
    // the uniform factor |sx sy sz|^(1/3). Factors equal within
    // MathUtil::kZEROTOLERANCE give the uniform ScaleTransf(sx).
    static Transf ScaleTransf(double sx, double sy, double sz);
    static Transf TranslateTransf(const Vector& t);
    // Scaling, translation and linear part each within tol.
    static bool SameTransform(const Transf& a, const Transf& b, double tol);

    Matrix Affine() const { return m_d->affine; }
    const Matrix* AffineMatrix() const noexcept { return &m_d->affine; }
    Vector Translation() const noexcept { return m_d->translation; }
    const Vector* TranslationVector() const noexcept { return &m_d->translation; }
    double Scaling() const noexcept { return m_d->scaling; }
    bool Identity() const noexcept { return m_d->identity; }
    bool Rotate() const noexcept { return m_d->rotate; }
    bool Reflect() const noexcept { return m_d->reflect; }
    bool Shear() const noexcept { return m_d->shear; }

    Transf Inverse() const;

    // this becomes this * other: this transform, then other.
    Transf& Transform(const Transf& other);
    // The same, except that an identity other leaves this untouched.
    Transf& operator*=(const Transf& other);

    // The parts compared exactly (a NaN is never equal); the flags are not
    // compared. False when either side has been moved from.
    bool operator==(const Transf& other) const noexcept;

private:
    friend Position operator*(const Position& p, const Transf& t) noexcept;
    friend Vector operator*(const Vector& v, const Transf& t) noexcept;

    internal::ImplPtr<internal::TransfRecord> m_d;
};

// a, then b.
ZEL_API Transf operator*(const Transf& a, const Transf& b);
// a, then *b; a copy of a when b is null.
ZEL_API Transf operator*(const Transf& a, const Transf* b);

namespace internal {

// The coefficients of a record read into locals before the identity test:
// loads that every call makes can be hoisted out of a caller's loop over
// points, and the loop then runs on registers.
struct TransfCoefficients {
    explicit TransfCoefficients(const TransfRecord& r) noexcept
        : a00(r.affine.Element(0, 0)), a01(r.affine.Element(0, 1)), a02(r.affine.Element(0, 2)),
          a10(r.affine.Element(1, 0)), a11(r.affine.Element(1, 1)), a12(r.affine.Element(1, 2)),
          a20(r.affine.Element(2, 0)), a21(r.affine.Element(2, 1)), a22(r.affine.Element(2, 2)), s(r.scaling),
          tx(r.translation.X()), ty(r.translation.Y()), tz(r.translation.Z()) {}

    double a00, a01, a02, a10, a11, a12, a20, a21, a22, s, tx, ty, tz;
};

}  // namespace internal

// (p * A) * s + t.
inline Position operator*(const Position& p, const Transf& t) noexcept {
    const internal::TransfCoefficients k(*t.m_d);
    if (t.m_d->identity) return p;
    const double x = p.X(), y = p.Y(), z = p.Z();
    return Position((x * k.a00 + y * k.a10 + z * k.a20) * k.s + k.tx, (x * k.a01 + y * k.a11 + z * k.a21) * k.s + k.ty,
                    (x * k.a02 + y * k.a12 + z * k.a22) * k.s + k.tz);
}

// (v * A) * s: vectors ignore the translation.
inline Vector operator*(const Vector& v, const Transf& t) noexcept {
    const internal::TransfCoefficients k(*t.m_d);
    if (t.m_d->identity) return v;
    const double x = v.X(), y = v.Y(), z = v.Z();
    return Vector((x * k.a00 + y * k.a10 + z * k.a20) * k.s, (x * k.a01 + y * k.a11 + z * k.a21) * k.s,
                  (x * k.a02 + y * k.a12 + z * k.a22) * k.s);
}

// v unchanged when t is null.
inline Vector operator*(const Vector& v, const Transf* t) noexcept { return t ? v * *t : v; }

inline Position& Position::operator*=(const Transf& t) noexcept { return *this = *this * t; }
inline Vector& Vector::operator*=(const Transf& t) noexcept { return *this = *this * t; }

}  // namespace Zel
