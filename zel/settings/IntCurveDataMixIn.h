// A mix-in of intersection-curve data: the curve in model space alone,
// without its parameter-space curves. Found by dynamic_cast.
//
//   ICurveData* curve = nullptr;
//   if (mixIn->ModelSpaceCurveOnly(curve) == kDataReturnCode_Ok && curve != nullptr) { ... }
//
// The default answers kDataReturnCode_Ok and leaves the pointer as it was,
// so a caller sets it to null first. The curve stays the producer's.
#pragma once

#include "zel/core/Export.h"
#include "zel/data/DataReturnCodeEnum.h"

namespace Zel {

class ICurveData;

class ZEL_API IntCurveDataMixIn {
public:
    IntCurveDataMixIn() = default;
    virtual ~IntCurveDataMixIn();

    virtual DataReturnCodeEnum ModelSpaceCurveOnly(ICurveData*& curve);
};

}  // namespace Zel
