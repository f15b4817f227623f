// A mix-in of a producer's intersection-curve data: a consumer asks the
// curve to hand out the parameter-space curves of the source. Found by
// dynamic_cast; the default does nothing.
#pragma once

#include "zel/core/Export.h"

namespace Zel {

class ZEL_API IntCurveDataUseSourcePCurvesMixIn {
public:
    IntCurveDataUseSourcePCurvesMixIn() = default;
    virtual ~IntCurveDataUseSourcePCurvesMixIn();

    virtual void SetUseSourcePCurves();
};

}  // namespace Zel
