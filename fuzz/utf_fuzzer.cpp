// Fuzzes the UTF-8 decoders with arbitrary bytes: both converters (measured,
// then written into an exactly measured buffer, which must receive exactly
// the measured size and a terminator), the conversion constructors and
// round trips between the three string classes, the exports, and the
// validating UTF-8 constructor.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "zel/core/UTFConverter.h"
#include "zel/core/UTFString.h"

namespace {

using fuzz::Check;

template <class Out, class Fn>
void MeasureThenWrite(Fn convert, const char* text, size_t size)
{
    const size_t measured = convert(text, size, nullptr, 0);
    Check(measured % sizeof(Out) == 0);
    std::vector<Out> out(measured / sizeof(Out) + 1, Out(0x5A));
    Check(convert(text, size, out.data(), out.size() * sizeof(Out)) == measured);
    Check(out.back() == Out(0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* text = reinterpret_cast<const char*>(data);
    MeasureThenWrite<char16_t>(Zel::ConvertUTF8ToUTF16, text, size);
    MeasureThenWrite<unsigned int>(Zel::ConvertUTF8ToUTF32, text, size);

    const Zel::UTF8String utf8(text, size);
    const Zel::UTF16String utf16(utf8);
    const Zel::UTF32String utf32(utf8);
    // Whatever the input, the conversions produce no zero units inside.
    Check(std::char_traits<char16_t>::length(utf16.Value()) == utf16.Length());

    // Round trips. Ill-formed text need not survive them (the arithmetic
    // maps it elsewhere), but they must run cleanly on whatever they get.
    const Zel::UTF8String viaUTF16(utf16);
    const Zel::UTF8String viaUTF32(utf32);
    const Zel::UTF16String wideViaUTF32(utf32);
    const Zel::UTF32String pointsViaUTF16(utf16);
    Check(Zel::UTF8String(Zel::UTF16String(viaUTF32)).Length() <= 6 * viaUTF32.Length());
    Check(Zel::UTF32String(wideViaUTF32).Length() <= wideViaUTF32.Length());
    Check(pointsViaUTF16.Length() <= utf16.Length());

    // Every export measures what it writes into an exactly measured buffer.
    std::vector<char> bytes(utf16.UTF8(nullptr, 0) + 1);
    Check(utf16.UTF8(bytes.data(), bytes.size()) == bytes.size() - 1);
    std::vector<char16_t> units(utf8.UTF16(nullptr, 0) / 2 + 1);
    Check(utf8.UTF16(units.data(), units.size() * 2) == (units.size() - 1) * 2);
    // The conversion constructors are the exports cut at their first zero.
    Check(utf8.UTF32(nullptr, 0) >= utf32.Bytes());
    Check(utf8.UTF16(nullptr, 0) >= utf16.Bytes());

    // The validating constructor takes a zero-terminated text.
    std::vector<char> terminated(data, data + size);
    terminated.push_back('\0');
    const Zel::UTF8String checked(terminated.data(), true);
    Check(checked.Length() <= checked.Bytes());
    return 0;
}
