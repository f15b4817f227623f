// Fuzzes the lenient Base64 decoder with arbitrary bytes, and the encoder
// with the same bytes as data: decoding never yields more than three bytes
// per four characters, and whatever is encoded decodes back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fuzz/FuzzCheck.h"
#include "zel/core/StringUtil.h"
#include "zel/core/UTFString.h"

namespace {

using fuzz::Check;
using fuzz::SameBytes;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Zel::UTF8String text(reinterpret_cast<const char*>(data), size);

    const Zel::UTF8String decoded = Zel::StringUtil::FromBase64(text);
    Check(decoded.Length() <= std::strlen(text.Value()) / 4 * 3 + 2);
    Check(SameBytes(Zel::StringUtil::FromBase64(Zel::StringUtil::ToBase64(decoded)), decoded));

    const Zel::UTF8String encoded = Zel::StringUtil::ToBase64(data, size);
    Check(encoded.Length() == (size + 2) / 3 * 4);
    Check(SameBytes(Zel::StringUtil::FromBase64(encoded), text));
    Check(SameBytes(Zel::StringUtil::ToBase64(text), encoded));
    return 0;
}
