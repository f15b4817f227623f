// Multibyte <-> UTF-16 under a thread locale.
#include "zel/platform/MultiByteConversion.h"

#include <climits>
#include <cstring>
#include <cwchar>

#include "zel/platform/ThreadLocale.h"

namespace Zel::platform {

namespace {

constexpr char32_t kMaxCodePoint = 0x10FFFF;

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Expects a code point up to 0x10FFFF that is no surrogate. For 0x1F600 the remainder is 0xF600,
// whose upper bits 0x3D and lower ten bits 0x200 give 0xD83D 0xDE00.
void AppendUTF16(char32_t c, std::u16string& out)
{
    if (c <= 0xFFFF) {
        out.push_back(static_cast<char16_t>(c));
        return;
    }
    c -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
}

bool Fail(std::u16string& out)
{
    out.clear();
    return false;
}

bool Fail(std::string& out)
{
    out.clear();
    return false;
}

// Decodes under the calling thread's current locale.
bool DecodeWithThreadLocale(const char* text, std::u16string& out)
{
    const size_t length = std::strlen(text);
    out.reserve(length);
    std::mbstate_t state{};
    const char* p = text;
    const char* const end = text + length;
    while (p < end) {
        wchar_t wc = 0;
        const size_t used = std::mbrtowc(&wc, p, static_cast<size_t>(end - p), &state);
        // -1 is an invalid sequence and -2 a character cut off by the end of the text. 0 must also
        // stop the loop, since p would never advance.
        if (used == static_cast<size_t>(-1) || used == static_cast<size_t>(-2) || used == 0) {
            return Fail(out);
        }
        const auto c = static_cast<char32_t>(wc);
        if (c > kMaxCodePoint || IsSurrogate(c)) {
            return Fail(out);
        }
        AppendUTF16(c, out);
        p += used;
    }
    return true;
}

// The caller cuts the text at its first zero unit beforehand. One state runs through the whole
// text, so an encoding with shift sequences keeps its place between characters.
bool EncodeWithThreadLocale(const char16_t* text, size_t length, std::string& out)
{
    out.reserve(length);
    std::mbstate_t state{};
    char bytes[MB_LEN_MAX];
    for (size_t i = 0; i < length; ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF) {
            // The end test comes first, so text[i + 1] is never read at or beyond length.
            if (i + 1 == length || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) {
                return Fail(out);
            }
            // Reverses AppendUTF16: 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The
            // extra step of i then skips the low half.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (IsSurrogate(c)) {
            return Fail(out);
        }
        const size_t written = std::wcrtomb(bytes, static_cast<wchar_t>(c), &state);
        if (written == static_cast<size_t>(-1)) {
            return Fail(out);
        }
        out.append(bytes, written);
    }
    return true;
}

size_t LengthToZero(const char16_t* text, size_t length)
{
    size_t n = 0;
    while (n < length && text[n] != 0) {
        ++n;
    }
    return n;
}

}  // namespace

bool MultiByteToUTF16(const char* text, const char* localeName, std::u16string& out)
{
    out.clear();
    if (IsClassicLocaleName(localeName)) {
        if (!text) {
            return false;
        }
        const size_t length = std::strlen(text);
        out.resize(length);
        for (size_t i = 0; i < length; ++i) {
            // Goes through unsigned char because a signed char would extend its sign: byte 0xE9
            // must become 0x00E9, not 0xFFE9.
            out[i] = static_cast<unsigned char>(text[i]);
        }
        return true;
    }
    // Constructed before the null test, so a bad locale name throws even for a null text. It must
    // stay alive until the decoding returns, which reads the thread's current locale.
    const ScopedThreadLocale locale(localeName);
    if (!text) {
        return false;
    }
    return DecodeWithThreadLocale(text, out);
}

bool UTF16ToMultiByte(const char16_t* text, size_t length, const char* localeName, std::string& out)
{
    out.clear();
    if (IsClassicLocaleName(localeName)) {
        if (!text) {
            return false;
        }
        length = LengthToZero(text, length);
        out.resize(length);
        for (size_t i = 0; i < length; ++i) {
            // Units before this one are already written, so Fail empties out instead of leaving a
            // partial text.
            if (text[i] > 0xFF) {
                return Fail(out);
            }
            out[i] = static_cast<char>(static_cast<unsigned char>(text[i]));
        }
        return true;
    }
    const ScopedThreadLocale locale(localeName);
    if (!text) {
        return false;
    }
    return EncodeWithThreadLocale(text, LengthToZero(text, length), out);
}

}  // namespace Zel::platform
