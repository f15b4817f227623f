// The answer of every geometry-data query.
//
// Values beyond kDataReturnCode_NotImplemented are possible (a newer producer
// may report codes this library does not name); StringUtil::FromDataReturnType
// gives them a placeholder name instead of rejecting them.
#pragma once

#include <cstdint>

namespace Zel {

// The fixed 32-bit underlying type keeps unnamed values well defined.
enum DataReturnCodeEnum : int32_t {
    kDataReturnCode_Ok = 0,
    kDataReturnCode_Failed = 1,
    kDataReturnCode_UnspecifiedParameterRange = 2,
    kDataReturnCode_UnknownId = 3,
    kDataReturnCode_ValueNotReliable = 4,
    kDataReturnCode_NotImplemented = 5,
};

}  // namespace Zel
