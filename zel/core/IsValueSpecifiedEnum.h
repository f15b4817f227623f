// The answer of every optional query: 1 when the value is specified and was
// written to the out-parameter, 0 when it is not (the out-parameter is then
// left as it was).
#pragma once

#include <cstdint>

namespace Zel {

enum IsValueSpecifiedEnum : int32_t {
    kIsValueSpecified_No = 0,
    kIsValueSpecified_Yes = 1,
};

}  // namespace Zel
