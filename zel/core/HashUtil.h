// Text hashing for the library's hash maps: 64-bit FNV-1a over the bytes of a
// UTF8String, or over the UTF-16 units of a UTF16String taken low byte first.
//
//   std::unordered_map<UTF8String, Unit, HashUtil::AStringHash> units;
//
// Both functors measure the text by its first zero unit, not by Length(): the
// units behind an embedded zero do not contribute, so "ab" and "ab\0c" hash
// alike (they still compare unequal). IdSet indexes its ids by the value of
// AStringHash, so the value is part of the library's behaviour and must not
// change.
#pragma once

#include <cstddef>

#include "zel/core/Export.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ZEL_API HashUtil {
public:
    // FNV-1a 64 of the UTF-8 bytes up to the first zero byte.
    class ZEL_API AStringHash {
    public:
        size_t operator()(const UTF8String& text) const;
    };

    // FNV-1a 64 of the UTF-16 units up to the first zero unit, each unit
    // contributing its low byte and then its high byte.
    class ZEL_API WStringHash {
    public:
        size_t operator()(const UTF16String& text) const;
    };
};

}  // namespace Zel
