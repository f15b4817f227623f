// The read-only view of a homogeneous matrix that crosses the library's
// interfaces.
//
// Readers see a RowDimension() x ColDimension() matrix of doubles; the
// library's transforms present themselves as 4x4 matrices in the
// column-vector layout, translation in the last column (Matrix3d.h):
//
//   const IMatrix& m = ...;
//   for (int32_t r = 0; r < m.RowDimension(); ++r)
//       for (int32_t c = 0; c < m.ColDimension(); ++c) Use(m.Element(r, c));
#pragma once

#include <cstdint>

#include "zel/core/Export.h"

namespace Zel {

class ZEL_API IMatrix {
public:
    IMatrix() = default;
    IMatrix(const IMatrix&) = default;
    IMatrix& operator=(const IMatrix&) = default;
    virtual ~IMatrix();

    virtual int32_t RowDimension() const = 0;
    virtual int32_t ColDimension() const = 0;
    virtual double Element(int32_t row, int32_t col) const = 0;
};

}  // namespace Zel
