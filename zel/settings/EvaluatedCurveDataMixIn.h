// A mix-in of evaluated curve data: a consumer asks the curve to report its
// discontinuities. Found by dynamic_cast; the default does nothing.
#pragma once

#include "zel/core/Export.h"

namespace Zel {

class ZEL_API EvaluatedCurveDataMixIn {
public:
    EvaluatedCurveDataMixIn() = default;
    virtual ~EvaluatedCurveDataMixIn();

    virtual void EnableDiscontinuityInfo();
};

}  // namespace Zel
