#include "zel/core/ObjectUuid.h"

#include <array>
#include <cstddef>

#include "zel/platform/RandomBytes.h"

namespace Zel {
namespace {

constexpr size_t kUuidBytes = 16;
constexpr size_t kUuidTextLength = 36;

}  // namespace

ObjectUuid::~ObjectUuid() = default;

UTF8String ObjectUuid::GlobalId()
{
    std::array<unsigned char, kUuidBytes> bytes{};
    if (!platform::FillRandomBytes(bytes.data(), bytes.size())) {
        return UTF8String();
    }
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant

    static constexpr char kDigits[] = "0123456789abcdef";
    std::array<char, kUuidTextLength + 1> text{};
    size_t out = 0;
    for (size_t i = 0; i < kUuidBytes; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text[out++] = '-';
        }
        text[out++] = kDigits[bytes[i] >> 4];
        text[out++] = kDigits[bytes[i] & 0x0F];
    }
    return UTF8String(text.data(), kUuidTextLength);
}

}  // namespace Zel
