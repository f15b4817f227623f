// StringUtil: the library's static text toolbox.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/UTFString.h"
#include "zel/data/DataReturnCodeEnum.h"

namespace Zel {

class IdSet;
class WStringSet;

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

    // ---- Numbers, lists, replacement, sub-entity ids and data return codes
    //
    // Number to text: the value formatted with a printf format that consumes
    // exactly that one value, into a fixed buffer of 255 bytes (350 for
    // FromDouble); the empty text when the output does not fit or the format
    // is not one conversion of the value's kind (an integer conversion, %c
    // included, for integers; a floating one for float and double):
    //
    //   StringUtil::FromInt(42, "%d");                 // "42"
    //   StringUtil::FromUnsignedlong(7, "id-%05lu");   // "id-00007"
    //   StringUtil::FromInt(42, "%s");                 // "" (not an integer conversion)
    //
    // The value is passed as the C type its format names, whatever the
    // value's own width: "%d" int, "%lld" long long, "%zu" size_t, and so on.
    // The 'l' modifier names the 32-bit long of the library's integer model:
    // the value is first cut to 32 bits as that long, then widened to the C
    // long, so FromInt(-1, "%lu") is "4294967295" on every platform.
    // Formatting follows the C runtime's current numeric locale (the decimal
    // separator of "%f"); FromDoubleClassic never does.
    static UTF8String FromInt(int32_t value, const char* format);
    static UTF8String FromLong(int32_t value, const char* format);
    static UTF8String Fromlonglong(int64_t value, const char* format);
    static UTF8String FromUnsignedlong(uint32_t value, const char* format);
    static UTF8String FromUnsignedlonglong(uint64_t value, const char* format);
    static UTF8String FromSizet(size_t value, const char* format);
    static UTF8String FromFloat(float value, const char* format);
    static UTF8String FromDouble(double value, const char* format);

    // Fixed notation with `precision` digits after a '.' and no grouping,
    // whatever the process or thread locale; a negative precision means 6.
    static UTF8String FromDoubleClassic(double value, int32_t precision);

    // Text to number. The out-parameter is written only with
    // kConversionStatus_Ok. Leading white space and a sign are accepted;
    // anything after the number (trailing white space included) makes the
    // text not convertible. `base` is 0 (a "0x" or "0" prefix chooses) or
    // 2 to 36; any other base makes every text not convertible.
    enum ConversionStatusEnum : int32_t {
        kConversionStatus_Ok = 0,
        kConversionStatus_Overflow = 1,
        kConversionStatus_Underflow = 2,
        kConversionStatus_NotConvertible = 3,
    };

    // Signed 32 bits (the library's int and long are one range):
    //   ToInt("-12", v, 10)            Ok, v = -12
    //   ToInt("99999999999", v, 10)    Overflow, v untouched
    static ConversionStatusEnum ToInt(const char* text, int32_t& value, int32_t base);
    static ConversionStatusEnum ToInt(const UTF8String& text, int32_t& value, int32_t base);
    static ConversionStatusEnum ToLong(const char* text, int32_t& value, int32_t base);
    static ConversionStatusEnum ToLong(const UTF8String& text, int32_t& value, int32_t base);
    // Unsigned 32 bits; a minus sign negates modulo 2^32 ("-1" is 4294967295),
    // so only Overflow is reported.
    static ConversionStatusEnum ToUnsignedlong(const char* text, uint32_t& value, int32_t base);
    // Overflow and Underflow report a result of positive and negative
    // infinity; a value too close to zero converts (Ok) to what the runtime
    // gives for it. The decimal separator is the C runtime locale's.
    static ConversionStatusEnum ToFloat(const char* text, float& value);
    static ConversionStatusEnum ToDouble(const char* text, double& value);

    // Cuts text at every character of `delimiters`. Adjacent delimiters give
    // empty tokens unless `compress` merges them; a leading or trailing
    // delimiter always gives an empty first or last token, and the empty
    // text one empty token:
    //   Split("a,,b", ",", false)   // "a", "", "b"
    //   Split("a,,b", ",", true)    // "a", "b"
    static IdSet Split(const UTF8String& text, const UTF8String& delimiters, bool compress);
    static WStringSet Split(const UTF16String& text, const UTF16String& delimiters, bool compress);
    static UTF8String Join(const IdSet& ids, const UTF8String& separator);
    static UTF16String Join(const WStringSet& strings, const UTF16String& separator);

    // Replaces every occurrence of `search`, left to right and without
    // rescanning inserted text; nothing happens when text or search is empty.
    static void Replace(UTF8String& text, const UTF8String& search, const UTF8String& replacement);
    static void Replace(UTF16String& text, const UTF16String& search, const UTF16String& replacement);
    // Overwrites, unit for unit, what lies outside printable ASCII (when
    // asciiOnly) and every character of `unsupported`; the length never
    // changes (a surrogate pair becomes two replacement units).
    static void ReplaceUnsupportCharacters(UTF16String& text, char16_t replacement, bool asciiOnly,
                                           const UTF16String& unsupported);

    // Sub-entity ids: "face" and "3" compose to "face#@#3"; decomposition
    // cuts at the first "#@#".
    static UTF8String ComposeSubEntId(const UTF8String& id, const UTF8String& subEntityId);
    static UTF8String ComposeSubEntId(const UTF8String& id, const UTF16String& subEntityId);
    static void DecomposeSubEntId(const UTF8String& composed, UTF8String& id, UTF16String& subEntityId);

    // The enumerator name of code ("*Unknown value of DataReturnType*" for an
    // unnamed value), formatted with a format holding one "%s"; the empty
    // text when the format is not that or the output exceeds 510 characters.
    static UTF8String FromDataReturnType(DataReturnCodeEnum code, const UTF8String& format);
};

}  // namespace Zel
