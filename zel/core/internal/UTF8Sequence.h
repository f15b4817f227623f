// Telling well-formed UTF-8 sequences from ill-formed ones, byte by byte.
// Internal to the library.
#pragma once

#include <cstddef>

namespace Zel::internal {

// The sequence at `p`, of which `available` bytes may be read: its length,
// and whether it is a well-formed character. An ill-formed one is its
// longest start that could still have begun a character (at least its first
// byte): a stray continuation byte, an overlong form, an encoded surrogate,
// a code point past U+10FFFF, a sequence cut short. Each such start counts
// as one character, as most decoders count it. A zero byte is no
// continuation, so a text that ends in one may pass any `available`.
struct UTF8Sequence {
    size_t length;
    bool valid;
};

inline UTF8Sequence UTF8SequenceAt(const unsigned char* p, size_t available)
{
    const unsigned char lead = p[0];
    if (lead < 0x80) {
        return {1, true};
    }
    // The range of the second byte that neither overlong forms, surrogates
    // nor code points past U+10FFFF fall into.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {1, false};
    }
    if (available < 2 || p[1] < low || p[1] > high) {
        return {1, false};
    }
    for (size_t i = 2; i < length; ++i) {
        if (i >= available || p[i] < 0x80 || p[i] > 0xBF) {
            return {i, false};
        }
    }
    return {length, true};
}

}  // namespace Zel::internal
