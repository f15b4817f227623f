// The transform that crosses the library's interfaces: placements of
// instances and meshes, the transform of extension data and entity
// attributes, the input of change keys.
//
// A Matrix3d owns one Transf (Transf.h) and presents it to readers as the 4x4
// homogeneous matrix H in the column-vector layout: for the linear part A,
// scaling s and translation t, H(r, c) = s * A(c, r), H(r, 3) = t_r and the
// last row is (0, 0, 0, 1). H maps the column (x, y, z, 1) exactly as the
// Transf maps the row (x, y, z):
//
//   Matrix3d m(Transf::ScaleTransf(2) * Transf::TranslateTransf(Vector(1, 2, 3)));
//   m.Element(0, 0);   // 2
//   m.Element(0, 3);   // 1
//   Position p = Position(1, 1, 1) * *m.ZelTransf();   // (3, 4, 5)
//
// Arrays handed in are decomposed with Transf::HomogeneousTransf; one it
// refuses (a degenerate linear part, a last row other than (0, 0, 0, 1), a
// non-finite element) leaves the held transform as it was and is reported by
// a false result. A moved-from Matrix3d holds no Transf: it answers
// IsIdentity() true and ZelTransf() null, reads as the identity and may
// otherwise only be destroyed or assigned to.
#pragma once

#include <cstdint>
#include <memory>

#include "zel/core/Export.h"
#include "zel/geometry/IMatrix.h"
#include "zel/geometry/Transf.h"

namespace Zel {

class ZEL_API Matrix3d : public IMatrix {
public:
    // The identity.
    Matrix3d();
    // A copy of other's transform (the identity when other holds none).
    Matrix3d(const Matrix3d& other);
    Matrix3d(Matrix3d&& other) noexcept;
    explicit Matrix3d(const Transf& t);
    // Sixteen doubles read row by row as a 4x4 array in the column-vector
    // layout; the identity when the array is refused or m is null.
    explicit Matrix3d(const double* m);
    ~Matrix3d() override;

    Matrix3d& operator=(const Matrix3d& other);
    Matrix3d& operator=(Matrix3d&& other) noexcept;
    // Assigning the transform the object already holds does nothing.
    Matrix3d& operator=(const Transf& t);
    Matrix3d& operator=(Transf&& t);

    // The held transform; null when none is held.
    const Transf* ZelTransf() const noexcept { return m_transf.get(); }

    int32_t RowDimension() const override;
    int32_t ColDimension() const override;
    // H(row, col); 0.0 for an index outside 0 to 3.
    double Element(int32_t row, int32_t col) const override;

    bool IsIdentity() const noexcept;

    // Decomposes an array in the column-vector layout (translation in
    // m[0..2][3]); on success it replaces the held transform. Answers whether
    // it did.
    bool SetHomogeneousTransf(const double m[4][4]);
    // The same for an array in the row-vector layout (translation in
    // m[3][0..2], last column (0, 0, 0, 1)).
    bool SetTransf(const double m[4][4]);
    void SetTransf(const Transf& t);
    void SetTransf(Transf&& t);
    void SetScalingTransf(double s);
    // This transform, then other's.
    Matrix3d& Transform(const Matrix3d& other);

private:
    std::unique_ptr<Transf> m_transf;
};

}  // namespace Zel
