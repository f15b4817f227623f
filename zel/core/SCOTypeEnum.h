// The kind of scene object that a deletion handed to a consumer concerns.
// The library stores and passes the value on unchanged; producers and
// consumers agree on the values beyond 0.
#pragma once

#include <cstdint>

namespace Zel {

enum SCOTypeEnum : int32_t {
    kSCOType_Unspecified = 0,
};

}  // namespace Zel
