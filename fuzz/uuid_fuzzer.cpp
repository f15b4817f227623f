// Fuzz target for Util::IsUUID. Beside crashes it checks that an accepted
// text gives the canonical form, that the canonical form accepts itself, and
// that the digits are the input's own, lower-cased, in their order.
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzCheck.h"
#include "zel/model/Util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Zel::UTF8String text(reinterpret_cast<const char*>(data), size);
    const Zel::UTF8String canonical = Zel::Util::IsUUID(text);
    if (canonical.IsEmpty()) {
        return 0;
    }
    fuzz::Check(canonical.Length() == 36);
    std::string digits;
    for (size_t i = 0; i < canonical.Length(); ++i) {
        const char c = canonical.Value()[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            fuzz::Check(c == '-');
            continue;
        }
        fuzz::Check((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
        digits.push_back(c);
    }
    std::string inputDigits;
    for (const char* p = text.Value(); *p != '\0'; ++p) {
        if (std::isxdigit(static_cast<unsigned char>(*p))) {
            inputDigits.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(*p))));
        }
    }
    fuzz::Check(digits == inputDigits);
    fuzz::Check(fuzz::SameBytes(Zel::Util::IsUUID(canonical), canonical));
    return 0;
}
