/*
 * Gathers independent helpers for the model code: reporting file errors as events, joining id
 * paths, filling id and style maps, reading custom properties, making and normalising UUIDs, and
 * projecting a box onto a plane. Results come back as return values or through reference
 * parameters, and the functions keep no state between calls. The name-based UUIDs pass twice
 * through NameBasedUuid, first for the namespace and then for the name.
 */
#include "zel/model/Util.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>

// The direct SHA-1 functions, as for the library's other digests: they
// cannot fail on valid arguments, where EVP may fail to set up a context.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

#include "zel/core/CustomProperty.h"
#include "zel/core/DataIdToPersistentIdMap.h"
#include "zel/core/IGlobalObjectId.h"
#include "zel/core/ObjectUuid.h"
#include "zel/core/PersistentIdSetSet.h"
#include "zel/core/internal/UuidText.h"
#include "zel/events/EventManager.h"
#include "zel/events/ExceptionEvent.h"
#include "zel/geometry/MathUtil.h"
#include "zel/geometry/Matrix3d.h"
#include "zel/geometry/TransformUtil.h"
#include "zel/model/FileProperties.h"
#include "zel/model/IBrep.h"
#include "zel/model/SubEntityToStylesMap.h"

namespace Zel {

namespace {

using UuidBytes = std::array<unsigned char, internal::kUuidBytes>;

// The version-5 UUID (RFC 4122 section 4.3) of name within the namespace.
UuidBytes NameBasedUuid(const UuidBytes& space, std::string_view name)
{
    // The two updates hash one continuous message, namespace bytes first; swapping them would
    // change every generated id.
    SHA_CTX context;
    SHA1_Init(&context);
    SHA1_Update(&context, space.data(), space.size());
    SHA1_Update(&context, name.data(), name.size());
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1_Final(digest, &context);
    UuidBytes uuid{};
    // SHA-1 gives 20 bytes and a UUID holds 16, so the last four are dropped.
    std::memcpy(uuid.data(), digest, uuid.size());
    // The top bits are overwritten after the copy: a byte 0xAB here becomes 0x5B, and 0xFF in byte
    // 8 becomes 0xBF.
    uuid[6] = static_cast<unsigned char>((uuid[6] & 0x0F) | 0x50);  // version 5
    uuid[8] = static_cast<unsigned char>((uuid[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return uuid;
}

// Gives 0 to 15, or -1 for any other character; 'b' and 'B' both give 11.
int HexValue(char digit)
{
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    if (digit >= 'a' && digit <= 'f') {
        return digit - 'a' + 10;
    }
    if (digit >= 'A' && digit <= 'F') {
        return digit - 'A' + 10;
    }
    return -1;
}

}  // namespace

void Util::AddFileException(const EventManager* manager, ComponentRoleEnum reporter, const UTF16String& fileName,
                            FileException::FileErrorCodeEnum code)
{
    if (manager == nullptr) {
        return;
    }
    FileException exception;
    exception.SetReporter(reporter);
    exception.SetFileName(fileName);
    exception.SetErrorCode(code);
    // Event and exception are locals, so the pointer given to FireEvent is valid only during that
    // call.
    const ExceptionEvent event(ExceptionEvent::kEventType_FileError, exception);
    manager->FireEvent(&event);
}

// Requires a non-null brep; any type other than the three named gives "Body".
UTF8String Util::BrepTypeToString(IBrep* brep)
{
    switch (brep->BrepType_ex()) {
    case IBrep::kBrepType_Solid:
        return "Solid";
    case IBrep::kBrepType_Surface:
        return "Surface";
    case IBrep::kBrepType_Wire:
        return "Wire";
    default:
        return "Body";
    }
}

void Util::ConvertPathToAString(const IdSet& path, UTF8String& text, const UTF8String& separator)
{
    // Built aside and assigned once: text may be the separator or an id of
    // the path, and ids may hold zero bytes.
    const size_t count = path.Size();
    // The test for an empty path keeps count - 1 from wrapping around. For "a" and "bc" joined by
    // "/" the sum is 1 + 1 + 2 = 4 bytes.
    size_t bytes = count > 0 ? (count - 1) * separator.Bytes() : 0;
    for (size_t i = 0; i < count; ++i) {
        bytes += path[i].Bytes();
    }
    std::string joined;
    joined.reserve(bytes);
    for (size_t i = 0; i < count; ++i) {
        if (i > 0) {
            joined.append(separator.Value(), separator.Bytes());
        }
        joined.append(path[i].Value(), path[i].Bytes());
    }
    text = UTF8String(joined.data(), joined.size());
}

UTF8String Util::CreateGlobalEntityId(IGlobalObjectId& source)
{
    return source.GlobalId();
}

void Util::CreateSubObjectIdsMap(const UTF8String& dataId, const PersistentIdSetSet& ids,
                                 EditableDataIdToPersistentIdMap& map)
{
    // An empty set leaves the map as it is, so an entry already stored for dataId stays.
    if (!ids.IsEmpty()) {
        map.SetPersistentID(dataId, ids);
    }
}

void Util::CreateSubentityIdAttributeMap(const UTF8String& subEntityId, const IdSet& styles,
                                         SubEntityToStylesMap& map)
{
    // SetStyles would store an empty set and replace earlier styles; skipping it keeps them and
    // adds no entry.
    if (!styles.IsEmpty()) {
        map.SetStyles(subEntityId, styles);
    }
}

// Finds the first property of type double with this name; value is written only when the answer is
// yes. An integer property of the same name is passed over and the search goes on.
IsValueSpecifiedEnum Util::FindCustomProp(const FileProperties* properties, const UTF16String& name, double& value)
{
    if (properties == nullptr) {
        return kIsValueSpecified_No;
    }
    const uint32_t count = properties->CustomPropertyCount();
    for (uint32_t i = 0; i < count; ++i) {
        CustomProperty property;
        if (properties->CustomProp(i, property) != kIsValueSpecified_Yes) {
            continue;
        }
        CustomPropertyTypeEnum type = kCustomPropertyType_Int;
        property.PropertyType(type);
        // Checked before the value is read, because the call below asks for a double.
        if (type != kCustomPropertyType_Double) {
            continue;
        }
        UTF16String propertyName;
        double propertyValue = 0.0;
        property.Property(propertyName, propertyValue);
        if (propertyName == name) {
            value = propertyValue;
            return kIsValueSpecified_Yes;
        }
    }
    return kIsValueSpecified_No;
}

UTF16String Util::GenerateUUID()
{
    return UTF16String(ObjectUuid().GlobalId());
}

// Repeatable: equal arguments give equal text. Both names count only up to their first zero.
UTF16String Util::GenerateUUID(const UTF16String& namespaceName, const UTF16String& name)
{
    std::string spaceName;
    for (const char16_t* unit = namespaceName.Value(); *unit != u'\0'; ++unit) {
        // Each UTF-16 unit becomes four bytes, low byte first, so u'A' gives 41 00 00 00. A
        // surrogate pair gives two such groups, not one code point.
        const char units[] = {static_cast<char>(*unit & 0xFF), static_cast<char>(*unit >> 8), '\0', '\0'};
        spaceName.append(units, sizeof units);
    }
    const UuidBytes space = NameBasedUuid(UuidBytes{}, spaceName);
    const UTF8String utf8(name);
    return UTF16String(internal::UuidText(NameBasedUuid(space, std::string_view(utf8.Value()))));
}

// Returns the lower-case dashed form, or empty text when the input is no UUID.
// "{ABCDEF00112233445566778899AABBCC}" gives "abcdef00-1122-3344-5566-778899aabbcc". Version and
// variant bits are not checked.
UTF8String Util::IsUUID(const UTF8String& text)
{
    std::string_view body(text.Value());
    const bool braced = !body.empty() && body.front() == '{';
    // Braces must come as a pair. A lone "{" fails here, so the substr below has at least two
    // characters to remove.
    if (braced != (!body.empty() && body.back() == '}')) {
        return UTF8String();
    }
    if (braced) {
        body = body.substr(1, body.size() - 2);
    }
    constexpr size_t kDigits = 2 * internal::kUuidBytes;
    const bool dashed = body.size() > 8 && body[8] == '-';
    // With the exact length settled here, the reads through in stay inside body.
    if (body.size() != (dashed ? internal::kUuidTextLength : kDigits)) {
        return UTF8String();
    }
    std::array<char, internal::kUuidTextLength> canonical{};
    size_t in = 0;
    size_t out = 0;
    for (size_t digit = 0; digit < kDigits; ++digit) {
        if (internal::UuidGroupStartsAt(digit)) {
            // The dashed form must have its dash at every group start; the plain form only gets
            // one written.
            if (dashed && body[in++] != '-') {
                return UTF8String();
            }
            canonical[out++] = '-';
        }
        const int value = HexValue(body[in++]);
        if (value < 0) {
            return UTF8String();
        }
        canonical[out++] = internal::kLowerHexDigits[value];
    }
    return UTF8String(canonical.data(), canonical.size());
}

BoundingBox2D Util::ProjectBoundingBox(const double* corner1, const double* corner2, const double* origin,
                                       const double* normal, const double* xDirection)
{
    constexpr double kZero = 1e-6;
    // A zero normal or x direction defines no plane, so the result is an all-zero box.
    if (MathUtil::IsZero(normal, kZero) || MathUtil::IsZero(xDirection, kZero)) {
        return BoundingBox2D{0.0, 0.0, 0.0, 0.0};
    }
    const Matrix3d toPlane = TransformUtil::CoordChangeTransform(origin, xDirection, normal);
    // Which corner gives x, y and z, in the order the corners are visited.
    static constexpr bool kFromSecond[8][3] = {
        {false, false, false}, {true, false, false}, {false, true, false}, {false, false, true},
        {true, true, false},   {true, false, true},  {false, true, true},  {true, true, true},
    };
    BoundingBox2D box{};
    // All eight corners are visited because, on a tilted plane, any of them can be the outermost.
    // The two given corners need not be ordered as minimum and maximum.
    for (size_t c = 0; c < 8; ++c) {
        double point[3];
        for (size_t axis = 0; axis < 3; ++axis) {
            point[axis] = kFromSecond[c][axis] ? corner2[axis] : corner1[axis];
        }
        MathUtil::ProjectPointToPlane(origin, normal, point);
        // After this step x and y are coordinates within the plane, which is why z is ignored
        // below.
        MathUtil::TransformPosition(&toPlane, point);
        if (c == 0) {
            // The first corner seeds the limits: x values from 5 to 9 must give 5 to 9, not 0 to
            // 9.
            box = BoundingBox2D{point[0], point[0], point[1], point[1]};
            continue;
        }
        // Minimum never exceeds maximum after the seeding, so a value below one cannot also be
        // above the other.
        if (point[0] < box.minX) {
            box.minX = point[0];
        } else if (point[0] > box.maxX) {
            box.maxX = point[0];
        }
        if (point[1] < box.minY) {
            box.minY = point[1];
        } else if (point[1] > box.maxY) {
            box.maxY = point[1];
        }
    }
    return box;
}

}  // namespace Zel
