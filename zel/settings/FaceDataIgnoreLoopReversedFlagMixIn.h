// A mix-in of a producer's face data: whether a consumer should ignore the
// reversed flag of the face's loops. Found on the face data by dynamic_cast;
// the default answers false.
#pragma once

#include "zel/core/Export.h"

namespace Zel {

class ZEL_API FaceDataIgnoreLoopReversedFlagMixIn {
public:
    FaceDataIgnoreLoopReversedFlagMixIn() = default;
    virtual ~FaceDataIgnoreLoopReversedFlagMixIn();

    virtual bool IgnoreLoopReversedFlag() const;
};

}  // namespace Zel
