#include "zel/core/HashUtil.h"

#include <cstdint>
#include <cstring>

namespace Zel {
namespace {

constexpr uint64_t kFnvOffsetBasis = 0xCBF29CE484222325ull;
constexpr uint64_t kFnvPrime = 0x100000001B3ull;

}  // namespace

size_t HashUtil::AStringHash::operator()(const UTF8String& text) const
{
    const char* bytes = text.Value();
    if (bytes == nullptr) {
        return kFnvOffsetBasis;
    }
    // strnlen finds the first zero many bytes at a time, which leaves the
    // multiply chain below free of a per-byte test.
    const size_t length = strnlen(bytes, text.Length());
    uint64_t hash = kFnvOffsetBasis;
    for (size_t i = 0; i < length; ++i) {
        hash = (hash ^ static_cast<unsigned char>(bytes[i])) * kFnvPrime;
    }
    return hash;
}

size_t HashUtil::WStringHash::operator()(const UTF16String& text) const
{
    const char16_t* units = text.Value();
    if (units == nullptr) {
        return kFnvOffsetBasis;
    }
    const size_t length = text.Length();
    uint64_t hash = kFnvOffsetBasis;
    for (size_t i = 0; i < length && units[i] != 0; ++i) {
        const auto unit = static_cast<uint16_t>(units[i]);
        hash = (hash ^ (unit & 0xFFu)) * kFnvPrime;
        hash = (hash ^ (unit >> 8)) * kFnvPrime;
    }
    return hash;
}

}  // namespace Zel
