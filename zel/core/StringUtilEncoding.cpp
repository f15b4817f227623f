// StringUtil: the UTF-8 shape check and the conversions between multibyte
// text of a named locale and UTF-16.
#include <bit>
#include <string>

#include "zel/core/SafeString.h"
#include "zel/core/StringUtil.h"
#include "zel/platform/MultiByteConversion.h"

namespace Zel {

namespace {

// Bounds the work on text of unknown origin; a sequence cut by the cap fails.
constexpr size_t kMaxCheckedBytes = 10000;

}  // namespace

bool StringUtil::ComplyUTF8Encoding(const char* text)
{
    if (!text) {
        return false;
    }
    const size_t length = SafeString::strlen_sf(text, kMaxCheckedBytes);
    int pending = 0;
    for (size_t i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (pending > 0) {
            if ((byte & 0xC0) != 0x80) {
                return false;
            }
            --pending;
            continue;
        }
        if (byte < 0x80) {
            continue;
        }
        // Only the shape counts: overlong forms, surrogates and five- and
        // six-byte sequences pass.
        const int leadingOnes = std::countl_one(byte);
        if (leadingOnes < 2 || leadingOnes > 6) {
            return false;
        }
        pending = leadingOnes - 1;
    }
    return pending == 0;
}

UTF8String StringUtil::ToUTF8StringwithEncodingCheck(const char* text)
{
    if (!ComplyUTF8Encoding(text)) {
        return UTF8String();
    }
    return UTF8String(text);
}

UTF16String StringUtil::MultiByteStringToWString(const char* text, const UTF8String& localeName)
{
    std::u16string converted;
    if (!platform::MultiByteToUTF16(text, localeName.Value(), converted)) {
        return UTF16String();
    }
    return UTF16String(converted.data(), converted.size());
}

UTF8String StringUtil::WStringToMultiByteString(const UTF16String& text, const UTF8String& localeName)
{
    if (text.IsEmpty()) {
        return UTF8String();
    }
    std::string converted;
    if (!platform::UTF16ToMultiByte(text.Value(), text.Length(), localeName.Value(), converted)) {
        return UTF8String();
    }
    return UTF8String(converted.data(), converted.size());
}

}  // namespace Zel
