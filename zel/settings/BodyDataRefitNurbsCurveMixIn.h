// A mix-in of a producer's body data: whether a consumer should refit the
// body's NURBS curves. Found by dynamic_cast; the default answers false.
#pragma once

#include "zel/core/Export.h"

namespace Zel {

class ZEL_API BodyDataRefitNurbsCurveMixIn {
public:
    BodyDataRefitNurbsCurveMixIn() = default;
    virtual ~BodyDataRefitNurbsCurveMixIn();

    virtual bool RefitNurbsCurves() const;
};

}  // namespace Zel
