// Checks shared by the fuzz targets: a failed property aborts, which libFuzzer
// reports as a crash together with the input that caused it.
#pragma once

#include <cstdlib>
#include <cstring>

#include "zel/core/UTFString.h"

namespace fuzz {

inline void Check(bool ok)
{
    if (!ok) {
        std::abort();
    }
}

inline bool SameBytes(const Zel::UTF8String& a, const Zel::UTF8String& b)
{
    return a.Length() == b.Length() && std::memcmp(a.Value(), b.Value(), a.Length()) == 0;
}

}  // namespace fuzz
