// StringUtil: the library's static text toolbox.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ZEL_API StringUtil {
public:
    // UTF-8 shape check of at most the first 10,000 bytes; false for null.
    static bool ComplyUTF8Encoding(const char* text);
    // The whole text when it passes the shape check, otherwise the empty text.
    static UTF8String ToUTF8StringwithEncodingCheck(const char* text);
    // The two multibyte conversions run under the named locale for the
    // calling thread only; the process's locale and other threads are never
    // touched. In the classic locale ("", "C", "POSIX") each byte is the code
    // point of the same value (Latin-1), and UTF-16 units above 0xFF cannot be
    // converted back; elsewhere code points above 0xFFFF are surrogate pairs.
    //
    // Multibyte text of the named locale (the classic locale when the name is
    // empty) to UTF-16; empty on failure. Throws std::runtime_error
    // "bad locale name" for a name the system does not know.
    static UTF16String MultiByteStringToWString(const char* text, const UTF8String& localeName);
    // UTF-16 to the multibyte encoding of the named locale; empty on failure.
    static UTF8String WStringToMultiByteString(const UTF16String& text, const UTF8String& localeName);
};

}  // namespace Zel
