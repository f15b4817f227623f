// Fuzzes the JSON check and the pretty printers with arbitrary bytes (as
// UTF-8 and as UTF-16 units): the check agrees with whether printing throws,
// printing throws only the parser's errors, and printed text is valid JSON
// that prints to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz/FuzzCheck.h"
#include "zel/core/StringUtil.h"
#include "zel/core/UTFString.h"

namespace {

using fuzz::Check;
using fuzz::SameBytes;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Zel::UTF8String text(reinterpret_cast<const char*>(data), size);
    const bool valid = Zel::StringUtil::IsValidJSONString(text);
    try {
        const Zel::UTF8String pretty = Zel::StringUtil::PrettyJSONString(text);
        Check(valid);
        Check(Zel::StringUtil::IsValidJSONString(pretty));
        Check(SameBytes(Zel::StringUtil::PrettyJSONString(pretty), pretty));
    } catch (const nlohmann::json::exception&) {
        Check(!valid);
    }

    // The units up to the first zero unit, as a caller's NUL-terminated text.
    const Zel::UTF16String units = fuzz::Utf16Units(data, size);
    try {
        const Zel::UTF8String pretty = Zel::StringUtil::PrettyJSONWString(Zel::UTF16String(units.Value()));
        Check(Zel::StringUtil::IsValidJSONString(pretty));
    } catch (const nlohmann::json::exception&) {
    }
    return 0;
}
