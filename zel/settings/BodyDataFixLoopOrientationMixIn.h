// A mix-in of a producer's body data: whether a consumer should fix the
// orientation of the body's loops. Found by dynamic_cast; the default
// answers false.
#pragma once

#include "zel/core/Export.h"

namespace Zel {

class ZEL_API BodyDataFixLoopOrientationMixIn {
public:
    BodyDataFixLoopOrientationMixIn() = default;
    virtual ~BodyDataFixLoopOrientationMixIn();

    virtual bool FixLoopOrientation() const;
};

}  // namespace Zel
