// StringUtil's number, list, replacement, sub-entity and return-code members.
#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "zel/core/internal/FixedPointText.h"
#include "zel/core/IdSet.h"
#include "zel/core/NumericConverter.h"
#include "zel/core/SafeString.h"
#include "zel/core/StringUtil.h"
#include "zel/core/WStringSet.h"

namespace Zel {

namespace {

// ---- printf formats that consume exactly one value

enum class LengthModifier { None, hh, h, l, ll, j, z, t, L };
enum class ConversionKind { SignedInteger, UnsignedInteger, Character, Floating, String };

// The one conversion of a format, or ok == false when the format holds none,
// more than one, or one that takes further arguments (a '*' width or
// precision, a positional index) or writes through a pointer (%n).
struct FormatSpec {
    bool ok = false;
    ConversionKind kind = ConversionKind::SignedInteger;
    char conversion = 0;
    LengthModifier length = LengthModifier::None;
    bool alternate = false;
    size_t width = 0;
    bool hasPrecision = false;
    size_t precision = 0;
    size_t precisionBegin = 0;  // digits of the precision within the format
    size_t precisionEnd = 0;
};

// Widths and precisions above this cannot fit any buffer here; saturating
// keeps the count free of overflow on absurd digit strings.
constexpr size_t kSaturatedCount = 1u << 20;

size_t ReadCount(const char* format, size_t& i)
{
    size_t count = 0;
    while (format[i] >= '0' && format[i] <= '9') {
        count = std::min(kSaturatedCount, count * 10 + static_cast<size_t>(format[i] - '0'));
        ++i;
    }
    return count;
}

FormatSpec ParseFormat(const char* format)
{
    FormatSpec spec;
    if (!format) {
        return spec;
    }
    bool found = false;
    for (size_t i = 0; format[i] != '\0'; ++i) {
        if (format[i] != '%') {
            continue;
        }
        ++i;
        if (format[i] == '%') {
            continue;
        }
        if (found) {
            return FormatSpec{};
        }
        found = true;
        for (;; ++i) {
            const char flag = format[i];
            if (flag == '#') {
                spec.alternate = true;
            } else if (flag != '-' && flag != '+' && flag != ' ' && flag != '0') {
                break;
            }
        }
        spec.width = ReadCount(format, i);
        if (format[i] == '.') {
            ++i;
            spec.hasPrecision = true;
            spec.precisionBegin = i;
            spec.precision = ReadCount(format, i);
            spec.precisionEnd = i;
        }
        switch (format[i]) {
        case 'h':
            spec.length = format[i + 1] == 'h' ? LengthModifier::hh : LengthModifier::h;
            i += spec.length == LengthModifier::hh ? 2 : 1;
            break;
        case 'l':
            spec.length = format[i + 1] == 'l' ? LengthModifier::ll : LengthModifier::l;
            i += spec.length == LengthModifier::ll ? 2 : 1;
            break;
        case 'j': spec.length = LengthModifier::j; ++i; break;
        case 'z': spec.length = LengthModifier::z; ++i; break;
        case 't': spec.length = LengthModifier::t; ++i; break;
        case 'L': spec.length = LengthModifier::L; ++i; break;
        default: break;
        }
        spec.conversion = format[i];
        switch (spec.conversion) {
        case 'd': case 'i':
            spec.kind = ConversionKind::SignedInteger;
            break;
        case 'o': case 'u': case 'x': case 'X':
            spec.kind = ConversionKind::UnsignedInteger;
            break;
        case 'c':
            spec.kind = ConversionKind::Character;
            break;
        case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
            spec.kind = ConversionKind::Floating;
            break;
        case 's':
            spec.kind = ConversionKind::String;
            break;
        default:
            // '*', '$', %n, %p, the end of the text or anything else.
            return FormatSpec{};
        }
    }
    spec.ok = found;
    return spec;
}

// False when the output is sure to need more than bufferSize - 1 characters:
// the width is a minimum, and so is the precision of every conversion but %s
// and %g without '#' (which drops trailing zeros). Deciding it here spares
// the runtime a work buffer as large as an absurd width or precision.
bool MayFit(const FormatSpec& spec, size_t bufferSize)
{
    if (spec.width >= bufferSize) {
        return false;
    }
    const bool precisionIsMinimum = spec.kind != ConversionKind::String &&
        !((spec.conversion == 'g' || spec.conversion == 'G') && !spec.alternate);
    return !(spec.hasPrecision && precisionIsMinimum && spec.precision >= bufferSize);
}

template <size_t BufferSize, typename Arg>
UTF8String FormatOne(const char* format, Arg arg)
{
    char buffer[BufferSize];
    const int written = SafeString::sprintf_sf(buffer, BufferSize, format, arg);
    if (written < 0) {
        return UTF8String();
    }
    return UTF8String(buffer, static_cast<size_t>(written));
}

// The value as the C type that the format's conversion and length modifier
// name; a modifier that does not belong to the conversion rejects it.
template <size_t BufferSize, typename T>
UTF8String FormatInteger(T value, const char* format)
{
    const FormatSpec spec = ParseFormat(format);
    if (!spec.ok || !MayFit(spec, BufferSize)) {
        return UTF8String();
    }
    if (spec.kind == ConversionKind::Character) {
        if (spec.length != LengthModifier::None || spec.hasPrecision) {
            return UTF8String();
        }
        return FormatOne<BufferSize>(format, static_cast<int>(value));
    }
    const bool isSigned = spec.kind == ConversionKind::SignedInteger;
    if (!isSigned && spec.kind != ConversionKind::UnsignedInteger) {
        return UTF8String();
    }
    switch (spec.length) {
    case LengthModifier::None:
    case LengthModifier::hh:
    case LengthModifier::h:
        // printf narrows to char and short itself; the argument is the
        // promoted int either way.
        return isSigned ? FormatOne<BufferSize>(format, static_cast<int>(value))
                        : FormatOne<BufferSize>(format, static_cast<unsigned int>(value));
    case LengthModifier::l:
        // The library's long is 32 bits: cut to that first, then widen.
        return isSigned ? FormatOne<BufferSize>(format, static_cast<long>(static_cast<int32_t>(value)))
                        : FormatOne<BufferSize>(format,
                                                static_cast<unsigned long>(static_cast<uint32_t>(value)));
    case LengthModifier::ll:
        return isSigned ? FormatOne<BufferSize>(format, static_cast<long long>(value))
                        : FormatOne<BufferSize>(format, static_cast<unsigned long long>(value));
    case LengthModifier::j:
        return isSigned ? FormatOne<BufferSize>(format, static_cast<intmax_t>(value))
                        : FormatOne<BufferSize>(format, static_cast<uintmax_t>(value));
    case LengthModifier::z:
        return isSigned ? FormatOne<BufferSize>(format, static_cast<std::make_signed_t<size_t>>(value))
                        : FormatOne<BufferSize>(format, static_cast<size_t>(value));
    case LengthModifier::t:
        return isSigned ? FormatOne<BufferSize>(format, static_cast<ptrdiff_t>(value))
                        : FormatOne<BufferSize>(format, static_cast<std::make_unsigned_t<ptrdiff_t>>(value));
    case LengthModifier::L:
        break;
    }
    return UTF8String();
}

// Beyond this many significant digits %g prints the same text (a double's
// exact decimal expansion is shorter), so a larger precision is lowered to
// it rather than handed to the runtime.
constexpr size_t kMaxUsefulGeneralPrecision = 1100;

template <size_t BufferSize>
UTF8String FormatFloating(double value, const char* format)
{
    const FormatSpec spec = ParseFormat(format);
    if (!spec.ok || spec.kind != ConversionKind::Floating || !MayFit(spec, BufferSize)) {
        return UTF8String();
    }
    std::string lowered;
    if (spec.hasPrecision && spec.precision > kMaxUsefulGeneralPrecision) {
        lowered.assign(format, spec.precisionBegin);
        lowered += std::to_string(kMaxUsefulGeneralPrecision);
        lowered += format + spec.precisionEnd;
        format = lowered.c_str();
    }
    switch (spec.length) {
    case LengthModifier::None:
    case LengthModifier::l:
        return FormatOne<BufferSize>(format, value);
    case LengthModifier::L:
        return FormatOne<BufferSize>(format, static_cast<long double>(value));
    default:
        return UTF8String();
    }
}

// ---- text to number

using Status = StringUtil::ConversionStatusEnum;

bool IsValidBase(int32_t base)
{
    return base == 0 || (base >= 2 && base <= 36);
}

// Steps shared by every parser: a null text is not convertible, and so is an
// empty one or one with characters after the number. The range check comes
// first, so "99999999999x" reports the overflow.
bool ConvertedWholeText(const char* text, const char* end)
{
    return *text != '\0' && *end == '\0';
}

Status ParseSigned32(const char* text, int32_t& value, int32_t base)
{
    if (!text) {
        return StringUtil::kConversionStatus_NotConvertible;
    }
    if (!IsValidBase(base)) {
        return StringUtil::kConversionStatus_NotConvertible;
    }
    char* end = nullptr;
    errno = 0;
    // The C long may be wider than the library's 32-bit long, so the range
    // is checked here rather than left to the runtime's range error.
    const long long result = std::strtoll(text, &end, base);
    const bool rangeError = errno == ERANGE;
    if ((rangeError && result == LLONG_MAX) || result > INT32_MAX) {
        return StringUtil::kConversionStatus_Overflow;
    }
    if ((rangeError && result == LLONG_MIN) || result < INT32_MIN) {
        return StringUtil::kConversionStatus_Underflow;
    }
    if (!ConvertedWholeText(text, end)) {
        return StringUtil::kConversionStatus_NotConvertible;
    }
    value = static_cast<int32_t>(result);
    return StringUtil::kConversionStatus_Ok;
}

template <typename T, typename Convert>
Status ParseFloating(const char* text, T& value, Convert convert)
{
    if (!text) {
        return StringUtil::kConversionStatus_NotConvertible;
    }
    char* end = nullptr;
    errno = 0;
    const T result = convert(text, &end);
    if (errno == ERANGE && std::isinf(result)) {
        return result > 0 ? StringUtil::kConversionStatus_Overflow : StringUtil::kConversionStatus_Underflow;
    }
    if (!ConvertedWholeText(text, end)) {
        return StringUtil::kConversionStatus_NotConvertible;
    }
    value = result;
    return StringUtil::kConversionStatus_Ok;
}

// ---- splitting and replacing, over the units of either text class

template <typename Unit>
std::basic_string_view<Unit> UpToFirstZero(const Unit* text)
{
    return text ? std::basic_string_view<Unit>(text) : std::basic_string_view<Unit>();
}

template <typename String>
std::basic_string_view<typename String::Unit> WholeText(const String& text)
{
    const auto* units = text.Value();
    return units ? std::basic_string_view<typename String::Unit>(units, text.Length())
                 : std::basic_string_view<typename String::Unit>();
}

// A string of exactly these units, embedded zero units included.
template <typename String>
String MakeString(std::basic_string_view<typename String::Unit> units)
{
    return units.empty() ? String() : String(units.data(), units.size());
}

// Units that a character of the given encoding occupies, judged from its
// first unit; a unit that cannot start a character stands alone.
size_t CharacterLength(std::string_view text, size_t pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    size_t length = 1;
    if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = lead <= 0xEF ? 3 : 1;
    } else if (lead >= 0xC2) {
        length = 2;
    }
    if (pos + length > text.size()) {
        return 1;
    }
    for (size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[pos + k]) & 0xC0) != 0x80) {
            return 1;
        }
    }
    return length;
}

size_t CharacterLength(std::u16string_view text, size_t pos)
{
    const char16_t lead = text[pos];
    const bool pair = lead >= 0xD800 && lead <= 0xDBFF && pos + 1 < text.size() &&
        text[pos + 1] >= 0xDC00 && text[pos + 1] <= 0xDFFF;
    return pair ? 2 : 1;
}

// The characters of a delimiter or replacement set. A character of several
// units (a multibyte UTF-8 sequence, a surrogate pair) matches only as a
// whole, so a set holding "é" never cuts or overwrites half of another
// character that shares its lead unit.
template <typename Unit>
class CharacterSet {
public:
    explicit CharacterSet(std::basic_string_view<Unit> characters)
    {
        for (size_t pos = 0; pos < characters.size();) {
            const size_t length = CharacterLength(characters, pos);
            if (length == 1) {
                _single.push_back(characters[pos]);
            } else {
                _multi.push_back(characters.substr(pos, length));
            }
            pos += length;
        }
        std::sort(_single.begin(), _single.end());
    }

    bool IsEmpty() const { return _single.empty() && _multi.empty(); }

    // Length of the member character at text[pos], 0 when there is none.
    size_t MatchAt(std::basic_string_view<Unit> text, size_t pos) const
    {
        if (std::binary_search(_single.begin(), _single.end(), text[pos])) {
            return 1;
        }
        for (const auto& character : _multi) {
            if (text.substr(pos, character.size()) == character) {
                return character.size();
            }
        }
        return 0;
    }

private:
    std::vector<Unit> _single;
    std::vector<std::basic_string_view<Unit>> _multi;
};

template <typename Set, typename String>
Set SplitText(const String& text, const String& delimiters, bool compress)
{
    using Unit = typename String::Unit;
    const auto units = UpToFirstZero(text.Value());
    const CharacterSet<Unit> cuts(UpToFirstZero(delimiters.Value()));
    Set tokens;
    size_t start = 0;
    for (size_t pos = 0; pos < units.size();) {
        size_t length = cuts.MatchAt(units, pos);
        if (length == 0) {
            ++pos;
            continue;
        }
        tokens.AddWithoutUniquenessCheck(MakeString<String>(units.substr(start, pos - start)));
        pos += length;
        while (compress && pos < units.size() && (length = cuts.MatchAt(units, pos)) != 0) {
            pos += length;
        }
        start = pos;
    }
    tokens.AddWithoutUniquenessCheck(MakeString<String>(units.substr(start)));
    return tokens;
}

template <typename String, typename Set>
String JoinText(const Set& set, const String& separator)
{
    using Unit = typename String::Unit;
    const auto between = UpToFirstZero(separator.Value());
    std::basic_string<Unit> joined;
    for (size_t i = 0; i < set.Size(); ++i) {
        if (i != 0) {
            joined += between;
        }
        joined += UpToFirstZero(set[i].Value());
    }
    return MakeString<String>(joined);
}

// The whole text is searched, embedded zero units included, so nothing
// after such a unit is lost when the result is assigned back.
template <typename String>
void ReplaceText(String& text, const String& search, const String& replacement)
{
    using Unit = typename String::Unit;
    const auto units = WholeText(text);
    const auto needle = UpToFirstZero(search.Value());
    if (units.empty() || needle.empty()) {
        return;
    }
    size_t found = units.find(needle);
    if (found == units.npos) {
        return;
    }
    const auto inserted = UpToFirstZero(replacement.Value());
    std::basic_string<Unit> replaced;
    size_t done = 0;
    for (; found != units.npos; found = units.find(needle, done)) {
        replaced.append(units.substr(done, found - done));
        replaced.append(inserted);
        done = found + needle.size();
    }
    replaced.append(units.substr(done));
    text = MakeString<String>(replaced);
}

constexpr const char* kSubEntitySeparator = "#@#";

}  // namespace

// ---- number to text

UTF8String StringUtil::FromInt(int32_t value, const char* format)
{
    return FormatInteger<255>(value, format);
}

UTF8String StringUtil::FromLong(int32_t value, const char* format)
{
    return FormatInteger<255>(value, format);
}

UTF8String StringUtil::Fromlonglong(int64_t value, const char* format)
{
    return FormatInteger<255>(value, format);
}

UTF8String StringUtil::FromUnsignedlong(uint32_t value, const char* format)
{
    return FormatInteger<255>(value, format);
}

UTF8String StringUtil::FromUnsignedlonglong(uint64_t value, const char* format)
{
    return FormatInteger<255>(value, format);
}

UTF8String StringUtil::FromSizet(size_t value, const char* format)
{
    return FormatInteger<255>(value, format);
}

UTF8String StringUtil::FromFloat(float value, const char* format)
{
    return FormatFloating<255>(value, format);
}

UTF8String StringUtil::FromDouble(double value, const char* format)
{
    return FormatFloating<350>(value, format);
}

UTF8String StringUtil::FromDoubleClassic(double value, int32_t precision)
{
    if (precision < 0) {
        precision = 6;
    }
    // Past the digits a double can have after the point only zeros follow,
    // appended without asking the formatter for them.
    constexpr int32_t kMaxFractionDigits = 1100;
    const int32_t computed = std::min(precision, kMaxFractionDigits);
    const size_t capacity = internal::FixedPointCapacity(computed);
    // The usual precisions fit on the stack.
    char local[internal::FixedPointCapacity(17)];
    std::string heap;
    char* first = local;
    if (capacity > sizeof local) {
        heap.resize(capacity);
        first = heap.data();
    }
    const char* end = internal::WriteFixedPoint(first, first + capacity, value, computed);
    if (end == nullptr) {
        return UTF8String();
    }
    UTF8String text(first, static_cast<size_t>(end - first));
    if (precision > computed && std::isfinite(value)) {
        const std::string zeros(static_cast<size_t>(precision - computed), '0');
        text.Append(zeros.data(), zeros.size());
    }
    return text;
}

// ---- text to number

StringUtil::ConversionStatusEnum StringUtil::ToInt(const char* text, int32_t& value, int32_t base)
{
    int32_t parsed = 0;
    const ConversionStatusEnum status = ParseSigned32(text, parsed, base);
    if (status == kConversionStatus_Ok) {
        value = NumericConverter::LongToInt(parsed);
    }
    return status;
}

StringUtil::ConversionStatusEnum StringUtil::ToInt(const UTF8String& text, int32_t& value, int32_t base)
{
    return ToInt(text.Value(), value, base);
}

StringUtil::ConversionStatusEnum StringUtil::ToLong(const char* text, int32_t& value, int32_t base)
{
    return ParseSigned32(text, value, base);
}

StringUtil::ConversionStatusEnum StringUtil::ToLong(const UTF8String& text, int32_t& value, int32_t base)
{
    return ToLong(text.Value(), value, base);
}

StringUtil::ConversionStatusEnum StringUtil::ToUnsignedlong(const char* text, uint32_t& value, int32_t base)
{
    if (!text || !IsValidBase(base)) {
        return kConversionStatus_NotConvertible;
    }
    char* end = nullptr;
    errno = 0;
    const unsigned long long result = std::strtoull(text, &end, base);
    if (errno == ERANGE && result == ULLONG_MAX) {
        return kConversionStatus_Overflow;
    }
    // The runtime negates in 64 bits; the 32-bit range applies to the
    // magnitude, and the negation is redone modulo 2^32.
    const char* sign = text;
    while (std::isspace(static_cast<unsigned char>(*sign))) {
        ++sign;
    }
    const bool negative = end != text && *sign == '-';
    const unsigned long long magnitude = negative ? 0ull - result : result;
    if (magnitude > UINT32_MAX) {
        return kConversionStatus_Overflow;
    }
    if (!ConvertedWholeText(text, end)) {
        return kConversionStatus_NotConvertible;
    }
    const auto narrow = static_cast<uint32_t>(magnitude);
    value = negative ? 0u - narrow : narrow;
    return kConversionStatus_Ok;
}

StringUtil::ConversionStatusEnum StringUtil::ToFloat(const char* text, float& value)
{
    return ParseFloating(text, value, [](const char* t, char** e) { return std::strtof(t, e); });
}

StringUtil::ConversionStatusEnum StringUtil::ToDouble(const char* text, double& value)
{
    return ParseFloating(text, value, [](const char* t, char** e) { return std::strtod(t, e); });
}

// ---- lists and replacement

IdSet StringUtil::Split(const UTF8String& text, const UTF8String& delimiters, bool compress)
{
    return SplitText<IdSet>(text, delimiters, compress);
}

WStringSet StringUtil::Split(const UTF16String& text, const UTF16String& delimiters, bool compress)
{
    return SplitText<WStringSet>(text, delimiters, compress);
}

UTF8String StringUtil::Join(const IdSet& ids, const UTF8String& separator)
{
    return JoinText(ids, separator);
}

UTF16String StringUtil::Join(const WStringSet& strings, const UTF16String& separator)
{
    return JoinText(strings, separator);
}

void StringUtil::Replace(UTF8String& text, const UTF8String& search, const UTF8String& replacement)
{
    ReplaceText(text, search, replacement);
}

void StringUtil::Replace(UTF16String& text, const UTF16String& search, const UTF16String& replacement)
{
    ReplaceText(text, search, replacement);
}

void StringUtil::ReplaceUnsupportCharacters(UTF16String& text, char16_t replacement, bool asciiOnly,
                                            const UTF16String& unsupported)
{
    const auto units = WholeText(text);
    const CharacterSet<char16_t> refused(UpToFirstZero(unsupported.Value()));
    if (units.empty() || (!asciiOnly && refused.IsEmpty())) {
        return;
    }
    // A zero replacement unit is stored as such: the text keeps its length.
    std::u16string replaced(units);
    for (size_t pos = 0; pos < units.size();) {
        const size_t length = refused.IsEmpty() ? 0 : refused.MatchAt(units, pos);
        if (length != 0) {
            std::fill_n(replaced.begin() + static_cast<ptrdiff_t>(pos), length, replacement);
            pos += length;
            continue;
        }
        if (asciiOnly && (units[pos] < 0x20 || units[pos] > 0x7E)) {
            replaced[pos] = replacement;
        }
        ++pos;
    }
    text = MakeString<UTF16String>(replaced);
}

// ---- sub-entity ids

UTF8String StringUtil::ComposeSubEntId(const UTF8String& id, const UTF8String& subEntityId)
{
    if (subEntityId.IsEmpty()) {
        return id;
    }
    return id + kSubEntitySeparator + subEntityId;
}

UTF8String StringUtil::ComposeSubEntId(const UTF8String& id, const UTF16String& subEntityId)
{
    return ComposeSubEntId(id, UTF8String(subEntityId));
}

void StringUtil::DecomposeSubEntId(const UTF8String& composed, UTF8String& id, UTF16String& subEntityId)
{
    const std::string_view units = UpToFirstZero(composed.Value());
    const size_t cut = units.find(kSubEntitySeparator);
    if (cut == units.npos) {
        id = MakeString<UTF8String>(units);
        subEntityId = UTF16String();
        return;
    }
    const std::string_view after = units.substr(cut + std::strlen(kSubEntitySeparator));
    id = MakeString<UTF8String>(units.substr(0, cut));
    subEntityId = UTF16String(MakeString<UTF8String>(after));
}

// ---- data return codes

UTF8String StringUtil::FromDataReturnType(DataReturnCodeEnum code, const UTF8String& format)
{
    static constexpr std::array<const char*, 6> kNames = {
        "kDataReturnCode_Ok",
        "kDataReturnCode_Failed",
        "kDataReturnCode_UnspecifiedParameterRange",
        "kDataReturnCode_UnknownId",
        "kDataReturnCode_ValueNotReliable",
        "kDataReturnCode_NotImplemented",
    };
    const auto index = static_cast<int64_t>(code);
    const char* name = index >= 0 && index < static_cast<int64_t>(kNames.size())
        ? kNames[static_cast<size_t>(index)]
        : "*Unknown value of DataReturnType*";
    if (format == "%s") {
        return UTF8String(name);
    }
    constexpr size_t kBufferSize = 511;
    const FormatSpec spec = ParseFormat(format.Value());
    if (!spec.ok || spec.kind != ConversionKind::String || spec.length != LengthModifier::None ||
        !MayFit(spec, kBufferSize)) {
        return UTF8String();
    }
    return FormatOne<kBufferSize>(format.Value(), name);
}

}  // namespace Zel
