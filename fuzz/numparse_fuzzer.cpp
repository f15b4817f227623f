// Fuzz target for StringUtil's text-to-number parsers: the input, cut at its
// first zero byte, is parsed by every parser in a few bases. Besides crashes
// it checks what the parsers promise: the out-parameter changes only with
// kConversionStatus_Ok, ToInt and ToLong agree, and an accepted signed text
// means the same number as the runtime's 64-bit conversion gives.
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "zel/core/StringUtil.h"

namespace {

using fuzz::Check;
using Zel::StringUtil;

void ParseSigned(const char* text, int32_t base)
{
    constexpr int32_t kSentinel = 0x13572468;
    int32_t viaInt = kSentinel;
    int32_t viaLong = kSentinel;
    const auto intStatus = StringUtil::ToInt(text, viaInt, base);
    const auto longStatus = StringUtil::ToLong(Zel::UTF8String(text), viaLong, base);
    Check(intStatus == longStatus && viaInt == viaLong);
    if (intStatus != StringUtil::kConversionStatus_Ok) {
        Check(viaInt == kSentinel);
        return;
    }
    char* end = nullptr;
    errno = 0;
    const long long reference = std::strtoll(text, &end, base);
    Check(errno == 0 && *end == '\0' && reference == viaInt);
}

void ParseUnsigned(const char* text, int32_t base)
{
    constexpr uint32_t kSentinel = 0x2468ACE0u;
    uint32_t value = kSentinel;
    if (StringUtil::ToUnsignedlong(text, value, base) != StringUtil::kConversionStatus_Ok) {
        Check(value == kSentinel);
    }
}

void ParseFloating(const char* text)
{
    double d = -3.5;
    if (StringUtil::ToDouble(text, d) != StringUtil::kConversionStatus_Ok) {
        Check(d == -3.5);
    }
    float f = -3.5f;
    if (StringUtil::ToFloat(text, f) != StringUtil::kConversionStatus_Ok) {
        Check(f == -3.5f);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const char* units = text.c_str();
    for (const int32_t base : {0, 2, 10, 16, 36, 1, 37}) {
        ParseSigned(units, base);
        ParseUnsigned(units, base);
    }
    ParseFloating(units);
    return 0;
}
