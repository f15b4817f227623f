// StringUtil's SHA-1 digests and Base64 encoding and decoding.
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

// The direct SHA-1 functions are deprecated in favour of the EVP interface,
// but EVP costs some 60 ns per call in context allocation and dispatch,
// more than the hashing of a typical 50-byte id; every object id and change
// key is digested, so the direct functions are worth their warning.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

#include "zel/core/IdSet.h"
#include "zel/core/NumericConverter.h"
#include "zel/core/StringUtil.h"
#include "zel/model/Util.h"

namespace Zel {

namespace {

// ---- SHA-1

constexpr size_t kSHA1Bytes = SHA_DIGEST_LENGTH;

// Two upper-case hexadecimal digits per byte value, so the digest text is
// written with one table load per byte.
constexpr std::array<char, 512> kHexPairs = [] {
    constexpr char digits[] = "0123456789ABCDEF";
    std::array<char, 512> pairs{};
    for (size_t value = 0; value < 256; ++value) {
        pairs[2 * value] = digits[value >> 4];
        pairs[2 * value + 1] = digits[value & 0xF];
    }
    return pairs;
}();

// ---- Base64

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Index of each byte in the alphabet, kNotBase64 for every other byte. A
// constant table: nothing to initialise at run time, safe from any thread.
constexpr uint8_t kNotBase64 = 0xFF;
constexpr std::array<uint8_t, 256> kBase64Index = [] {
    std::array<uint8_t, 256> index{};
    index.fill(kNotBase64);
    for (uint8_t i = 0; i < 64; ++i) {
        index[static_cast<uint8_t>(kBase64Alphabet[i])] = i;
    }
    return index;
}();

}  // namespace

UTF8String StringUtil::AStringToSHA1(const UTF8String& text)
{
    if (text.IsEmpty()) {
        return UTF8String();
    }
    // These calls only fail on a null argument.
    SHA_CTX context;
    SHA1_Init(&context);
    SHA1_Update(&context, text.Value(), text.Length());
    unsigned char digest[kSHA1Bytes];
    SHA1_Final(digest, &context);
    char hex[2 * kSHA1Bytes];
    for (size_t i = 0; i < kSHA1Bytes; ++i) {
        std::memcpy(hex + 2 * i, &kHexPairs[2 * size_t{digest[i]}], 2);
    }
    return UTF8String(hex, sizeof hex);
}

UTF8String StringUtil::PathToSHA1(const IdSet& path)
{
    UTF8String joined;
    Util::ConvertPathToAString(path, joined, "-");
    return AStringToSHA1(joined);
}

UTF8String StringUtil::ToBase64(const UTF8String& data)
{
    return ToBase64(data.Value(), data.Length());
}

UTF8String StringUtil::ToBase64(const void* data, uint64_t size)
{
    if (!data || size == 0) {
        return UTF8String();
    }
    const uint64_t groups = size / 3 + (size % 3 != 0 ? 1 : 0);
    if (groups > std::string().max_size() / 4) {
        throw std::length_error("string too long");
    }
    std::string out(static_cast<size_t>(groups * 4), '=');
    const auto* in = static_cast<const uint8_t*>(data);
    char* o = out.data();
    uint64_t i = 0;
    for (; i + 3 <= size; i += 3, o += 4) {
        const uint32_t bits = uint32_t{in[i]} << 16 | uint32_t{in[i + 1]} << 8 | in[i + 2];
        o[0] = kBase64Alphabet[bits >> 18];
        o[1] = kBase64Alphabet[(bits >> 12) & 0x3F];
        o[2] = kBase64Alphabet[(bits >> 6) & 0x3F];
        o[3] = kBase64Alphabet[bits & 0x3F];
    }
    const uint64_t rest = size - i;
    if (rest != 0) {
        const uint32_t bits = uint32_t{in[i]} << 16 | (rest == 2 ? uint32_t{in[i + 1]} << 8 : 0);
        o[0] = kBase64Alphabet[bits >> 18];
        o[1] = kBase64Alphabet[(bits >> 12) & 0x3F];
        if (rest == 2) {
            o[2] = kBase64Alphabet[(bits >> 6) & 0x3F];
        }
    }
    return UTF8String(out.data(), out.size());
}

UTF8String StringUtil::FromBase64(const UTF8String& text)
{
    const char* source = text.Value();
    const int32_t length = NumericConverter::SizeToInt(std::strlen(source));

    // Only the leading run of alphabet characters is decoded.
    size_t count = 0;
    while (count < static_cast<size_t>(length)
           && kBase64Index[static_cast<uint8_t>(source[count])] != kNotBase64) {
        ++count;
    }
    const size_t rest = count % 4;
    std::string out(count / 4 * 3 + (rest >= 2 ? rest - 1 : 0), '\0');
    char* o = out.data();
    const auto sextet = [source](size_t at) { return uint32_t{kBase64Index[static_cast<uint8_t>(source[at])]}; };
    size_t i = 0;
    for (; i + 4 <= count; i += 4, o += 3) {
        const uint32_t bits = sextet(i) << 18 | sextet(i + 1) << 12 | sextet(i + 2) << 6 | sextet(i + 3);
        o[0] = static_cast<char>(bits >> 16);
        o[1] = static_cast<char>(bits >> 8);
        o[2] = static_cast<char>(bits);
    }
    if (rest >= 2) {
        const uint32_t bits = sextet(i) << 18 | sextet(i + 1) << 12 | (rest == 3 ? sextet(i + 2) << 6 : 0);
        o[0] = static_cast<char>(bits >> 16);
        if (rest == 3) {
            o[1] = static_cast<char>(bits >> 8);
        }
    }
    return UTF8String(out.data(), out.size());
}

}  // namespace Zel
