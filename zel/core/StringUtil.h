// StringUtil: the library's static text toolbox.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/UTFString.h"

namespace Zel {

// Declared with its fixed underlying type; zel/data/DataReturnCodeEnum.h
// names its values.
enum DataReturnCodeEnum : int32_t;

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
    // Byte for byte what "%.*f" prints in the "C" locale, non-finite values
    // and negative zero included:
    //
    //   FromDoubleClassic(0.0078125, 6);   // "0.007812" (a tie: to even)
    //   FromDoubleClassic(-0.0, 6);        // "-0.000000"
    //   FromDoubleClassic(-NAN, 6);        // "-nan"
    //
    // Stored texts (change keys, property texts) are written with it.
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

    // ---- Digests, Base64, JSON and path text
    //
    // SHA-1 digests as 40 upper-case hexadecimal digits over every Length()
    // byte of the text (embedded zeros included); the empty text digests to
    // the empty text, not to the digest of zero bytes:
    //
    //   StringUtil::AStringToSHA1("abc");   // "A9993E364706816ABA3E25717850C26C9CD0D89D"
    //
    // Object-id and change-key digests are stored, so neither the digest nor
    // the "-" that joins the ids of a path may ever change.
    static UTF8String AStringToSHA1(const UTF8String& text);
    static UTF8String PathToSHA1(const IdSet& path);

    // Base64 of RFC 4648 section 4 in one line, with "=" padding. The
    // UTF8String overload encodes all Length() bytes; a null `data` encodes
    // as the empty text.
    static UTF8String ToBase64(const UTF8String& data);
    static UTF8String ToBase64(const void* data, uint64_t size);
    // Lenient decoding of text up to its first zero byte: decoding stops at
    // the first "=" or character outside the alphabet and ignores the rest;
    // a final group of 2 or 3 characters gives 1 or 2 bytes, a single
    // leftover character nothing. The result holds the raw bytes (zeros
    // included; not necessarily UTF-8):
    //
    //   FromBase64("Zm9vYg");         // "foob"
    //   FromBase64("Zm9v\nYmFy");     // "foo"
    //
    // Throws NumericConverterException for a text longer than INT32_MAX.
    static UTF8String FromBase64(const UTF8String& text);

    // JSON (RFC 8259, no comments) of the text up to its first zero unit.
    // Values nested deeper than 512 arrays and objects are refused, so that
    // printing (which recurses per level) cannot exhaust the stack, and so
    // are numbers beyond the range of double, which the parser refuses.
    //
    // Exactly one JSON value with nothing but white space around it; never
    // throws.
    static bool IsValidJSONString(const UTF8String& text);
    // The value printed with 4 blanks of indentation per level, members
    // ordered by key, non-ASCII characters as UTF-8. Text that
    // IsValidJSONString refuses throws the parser's own exception, not one
    // derived from Zel::Exception: nlohmann::json::parse_error, or
    // nlohmann::json::out_of_range for a number beyond double. Check with
    // IsValidJSONString first when the text may be invalid.
    static UTF8String PrettyJSONString(const UTF8String& text);
    static UTF8String PrettyJSONWString(const UTF16String& text);

    // Lexical path operations on texts up to their first zero unit; nothing
    // here but FileSize touches the file system. '/' and '\' both separate
    // elements, and the Windows root forms of paths that come from Windows
    // files are recognised: a drive ("C:") or network name ("\\server") and
    // the separator after it. Results that are built from a path use the
    // native '/':
    //
    //   ExtractBranchPath("C:\\a\\b.txt");       // "C:/a"
    //   ExtractBranchPath("C:\\b.txt");          // "C:/" (a root directory stays)
    //   ExtractFileName("C:/a/b.txt");          // "b.txt"
    //   ExtractFileName("a/");                  // "."
    //   ExtractFileNameNoExtension("a/.profile");   // ""
    //   ExtractExtension("a/.profile");         // ".profile"
    //   ReplaceExtension("a\\b.txt", "csv");     // "a\\b.csv" (separators kept)
    //
    // The UTF8String overloads convert to UTF-16 and back.
    static UTF16String ExtractBranchPath(const UTF16String& path);
    static UTF8String ExtractBranchPath(const UTF8String& path);
    // A path without any separator comes back unchanged, drive and all.
    static UTF16String ExtractFileName(const UTF16String& path);
    static UTF8String ExtractFileName(const UTF8String& path);
    // The last element (a leading drive dropped) cut before its last '.'.
    static UTF16String ExtractFileNameNoExtension(const UTF16String& path);
    static UTF8String ExtractFileNameNoExtension(const UTF8String& path);
    // From the last '.' of the last element on; empty for "." and "..".
    static UTF16String ExtractExtension(const UTF16String& path);
    static UTF8String ExtractExtension(const UTF8String& path);
    // Drops the extension and appends `extension` (a '.' is added unless it
    // starts with one; an empty extension only drops).
    static UTF16String ReplaceExtension(const UTF16String& path, const UTF16String& extension);
    static UTF8String ReplaceExtension(const UTF8String& path, const UTF8String& extension);
    // A path that starts with '/' (the native root), or a Windows path with a
    // root name and a root directory ("C:\x", "C:/x", "\\server\share").
    // "\x" and "C:x" are relative to a drive or folder and not absolute.
    static bool IsAbsolutePath(const UTF16String& path);
    // The path with every '/' turned into '\', for texts written for
    // Windows.
    static UTF16String WindowsStyleNativePath(const UTF16String& path);

    // Size in bytes of the file at path; 0 when nothing exists there. Throws
    // boost::filesystem::filesystem_error for a folder or when the status of
    // the path cannot be read.
    static uint64_t FileSize(const UTF16String& path);
    static uint64_t FileSize(const UTF8String& path);
};

}  // namespace Zel
