/*
 * Fills a buffer with random bytes, overwrites the six bits that mark a version-4 UUID and has
 * UuidText write the result as text.
 */
#include "zel/core/ObjectUuid.h"

#include <array>

#include "zel/core/internal/UuidText.h"
#include "zel/platform/RandomBytes.h"

namespace Zel {

ObjectUuid::~ObjectUuid() = default;

UTF8String ObjectUuid::GlobalId()
{
    std::array<unsigned char, internal::kUuidBytes> bytes{};
    if (!platform::FillRandomBytes(bytes.data(), bytes.size())) {
        // Returning before the marker bits are set keeps a failed fill from yielding a well-formed
        // id that is not random.
        return UTF8String();
    }
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return internal::UuidText(bytes);
}

}  // namespace Zel
