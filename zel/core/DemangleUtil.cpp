#include "zel/core/DemangleUtil.h"

#include <string_view>

namespace Zel {

UTF8String DemangleUtil::DemangledClassName(const UTF8String& name) {
    // A name may hold zero bytes; only the text before the first one counts.
    std::string_view result(name.Value());
    constexpr std::string_view kClassPrefix = "class ";
    if (result.starts_with(kClassPrefix)) {
        result.remove_prefix(kClassPrefix.size());
    }
    if (const size_t star = result.rfind('*'); star != std::string_view::npos) {
        result = result.substr(0, star);
    }
    return UTF8String(result.data(), result.size());
}

}  // namespace Zel
