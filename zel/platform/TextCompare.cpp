#include "zel/platform/TextCompare.h"

#include <locale>

namespace Zel::platform {

char16_t FoldUnit(char16_t unit)
{
    if (unit < 0x80) {
        return (unit >= u'A' && unit <= u'Z') ? static_cast<char16_t>(unit + 32) : unit;
    }
    // Surrogates are halves of a pair, not characters: they stay as they are.
    if (unit >= 0xD800 && unit <= 0xDFFF) {
        return unit;
    }
    static const std::ctype<wchar_t>& classic = std::use_facet<std::ctype<wchar_t>>(std::locale::classic());
    const wchar_t lowered = classic.tolower(static_cast<wchar_t>(unit));
    // A mapping that leaves the 16-bit range keeps the unit.
    return (lowered >= 0 && lowered <= 0xFFFF) ? static_cast<char16_t>(lowered) : unit;
}

int CompareNoCase(std::u16string_view a, std::u16string_view b)
{
    const size_t common = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < common; ++i) {
        const char16_t x = FoldUnit(a[i]);
        const char16_t y = FoldUnit(b[i]);
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    if (a.size() == b.size()) {
        return 0;
    }
    return a.size() < b.size() ? -1 : 1;
}

}  // namespace Zel::platform
