// Fuzzes IFC classification with arbitrary names.
//
// Input: the bytes up to the first 0xFE (or all of them) are the source type,
// the bytes after it the ancestor; the whole input, read as UTF-16 units
// (low byte first), is a relationship name. Checked: every entity test
// agrees with IsSameOrAncestorOfSourceType for its own ancestor and implies
// IsRoot for entities of the hierarchy; the walk is upward only (a name
// below an ancestor is not above it unless both normalize alike); schema
// versions stay in range; IsDecomposes answers as its five members do.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "zel/core/UTFString.h"
#include "zel/properties/AECSourceTypeUtils.h"

namespace {

using fuzz::Check;
using namespace Zel;
namespace IFC = AECSourceTypeUtils::IFC;

struct EntityTest {
    const char* ancestor;
    bool (*test)(const UTF8String&);
    bool hasRow;
};

const EntityTest kEntityTests[] = {
#define ZEL_IFC_ENTITY(Entity) {"Ifc" #Entity, &IFC::Is##Entity, \
    std::strcmp(#Entity, "MappedItem") != 0 && std::strcmp(#Entity, "ColourRgb") != 0},
#include "zel/properties/IFCEntityTests.def"
#undef ZEL_IFC_ENTITY
};

void CheckEntities(const UTF8String& name)
{
    static const std::vector<UTF8String> ancestors = [] {
        std::vector<UTF8String> made;
        for (const EntityTest& e : kEntityTests) {
            made.emplace_back(e.ancestor);
        }
        return made;
    }();
    const bool inHierarchy = IFC::IsRoot(name);
    for (size_t i = 0; i < std::size(kEntityTests); ++i) {
        const EntityTest& e = kEntityTests[i];
        const bool answer = e.test(name);
        Check(answer == IFC::IsSameOrAncestorOfSourceType(ancestors[i], name));
        Check(!answer || !e.hasRow || inHierarchy);
    }
    if (IFC::IsWallStandardCase(name)) {
        Check(IFC::IsWall(name) && IFC::IsBuiltElement(name));
    }
    const IFC::SourceSchemaVersionsEnum version = IFC::ToSourceSchemaVersionsEnum(name);
    Check(version >= IFC::kSourceSchemaVersion_None && version <= IFC::kSourceSchemaVersion_IFC4x3);
    Check(version == IFC::kSourceSchemaVersion_None || IFC::IsIFCType(name));
}

void CheckRelationships(const UTF16String& name)
{
    namespace R = IFC::Relationship;
    const bool members =
        R::IsAggregates(name) || R::IsAdheresToElement(name) || R::IsNests(name) || R::IsProjectsElement(name) ||
        R::IsVoidsElement(name);
    Check(R::IsDecomposes(name) == members);
    Check(!(R::IsSpaceBoundary(name) && R::IsSpaceBoundary1stLevel(name)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* text = reinterpret_cast<const char*>(data);
    const auto* split = static_cast<const uint8_t*>(std::memchr(data, 0xFE, size));
    const size_t first = split == nullptr ? size : static_cast<size_t>(split - data);
    const UTF8String sourceType(text, first);
    const UTF8String ancestor = split == nullptr ? UTF8String() : UTF8String(text + first + 1, size - first - 1);

    CheckEntities(sourceType);
    const bool down = IFC::IsSameOrAncestorOfSourceType(ancestor, sourceType);
    const bool up = IFC::IsSameOrAncestorOfSourceType(sourceType, ancestor);
    if (down && up) {
        // Only names that normalize alike are above each other both ways.
        Check(IFC::IsSameOrAncestorOfSourceType(sourceType, sourceType));
        Check(IFC::IsRoot(sourceType) == IFC::IsRoot(ancestor));
    }
    IFC::IsIFCType(ancestor);

    CheckRelationships(fuzz::Utf16Units(data, size));
    return 0;
}
