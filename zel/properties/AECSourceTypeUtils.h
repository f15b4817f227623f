// IFC entity classification: answers about IFC class and relationship names
// (the source types of AEC domain data) without an IFC schema at hand.
//
//   using namespace Zel::AECSourceTypeUtils;
//   IFC::IsWall("IfcWallStandardCase");                          // true: a subtype of IfcWall
//   IFC::IsSameOrAncestorOfSourceType("IfcBuiltElement", "IFC Wall");   // true
//   IFC::IsSameOrAncestorOfSourceType("IfcWall", "IfcBuiltElement");    // false: upward only
//   IFC::Relationship::IsAggregates(u"IfcRel Aggregates");       // true
//   IFC::ToSourceSchemaVersionsEnum("IFC2X3");                   // kSourceSchemaVersion_IFC2x3
//
// Names are compared in a normalized form: spaces (code 32) removed, then
// lower-cased (ASCII letters by the ASCII rule whatever the locale; other
// text by UTF8String::ToLower and UTF16String::ToLower). Tabs and other
// white space stay. A name that is not well-formed text (ill-formed UTF-8
// or UTF-16, or one holding a zero unit) denotes nothing: every test
// answers false for it and ToSourceSchemaVersionsEnum 0.
//
// Every schema version classifies by the same IFC class hierarchy, so the
// answers do not depend on the current schema version. Classification keeps
// no state: any number of threads may classify at once. The current schema
// version is one process-wide value that hosts set; reading and setting it
// from several threads is safe, and the library never sets it by itself.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/UTFString.h"

namespace Zel::AECSourceTypeUtils::IFC {

enum SourceSchemaVersionsEnum : int32_t {
    kSourceSchemaVersion_None = 0,       // the start value; also an unrecognised schema name
    kSourceSchemaVersion_IFC2x = 1,      // "ifc2x", "ifc2x_final"
    kSourceSchemaVersion_IFC2x2 = 2,     // "ifc2x2", "ifc2x2_final"
    kSourceSchemaVersion_IFC2x3 = 3,     // "ifc2x3"
    kSourceSchemaVersion_IFC4 = 4,       // "ifc4"
    kSourceSchemaVersion_IFC4x1 = 5,     // "ifc4x1"
    kSourceSchemaVersion_IFC4x2 = 6,     // "ifc4x2"
    kSourceSchemaVersion_IFC4x3_RC1 = 7, // "ifc4x3_rc1"
    kSourceSchemaVersion_IFC4x3 = 8,     // "ifc4x3", its later release candidates and addenda
};

// Stores version unchanged, values outside the enumeration included.
ZEL_API void SetSourceSchemaVersion(SourceSchemaVersionsEnum version);
// 0 until a host sets it; never reset between translations.
ZEL_API SourceSchemaVersionsEnum SourceSchemaVersion();

// The version that a schema name denotes, in any case ("IFC4X3_ADD2": 8); 0
// for any other text. Spaces are not removed: "IFC 4" answers 0.
ZEL_API SourceSchemaVersionsEnum ToSourceSchemaVersionsEnum(const UTF8String& schemaName);

// True when sourceType names the ancestor entity or one of its subtypes. Two
// equal names answer true whether or not they are IFC entities (two empty
// texts too); otherwise both must be entities of the hierarchy.
ZEL_API bool IsSameOrAncestorOfSourceType(const UTF8String& ancestor, const UTF8String& sourceType);

// True when the text begins with "ifc" in any case; spaces are not removed.
ZEL_API bool IsIFCType(const UTF8String& sourceType);

// IsWall(name): IsSameOrAncestorOfSourceType("IfcWall", name), and so on for
// every entity of the list.
#define ZEL_IFC_ENTITY(Entity) ZEL_API bool Is##Entity(const UTF8String& sourceType);
#include "zel/properties/IFCEntityTests.def"
#undef ZEL_IFC_ENTITY

namespace Relationship {

// IsAggregates(name): whether name denotes IfcRelAggregates, and so on;
// relationships have no hierarchy. IsDecomposes answers whether name denotes
// IfcRelAggregates, IfcRelAdheresToElement, IfcRelNests, IfcRelProjectsElement
// or IfcRelVoidsElement (not IfcRelDecomposes itself).
#define ZEL_IFC_RELATIONSHIP(Rel) ZEL_API bool Is##Rel(const UTF16String& relationship);
#define ZEL_IFC_RELATIONSHIP_GROUP(Rel) ZEL_IFC_RELATIONSHIP(Rel)
#include "zel/properties/IFCRelationshipTests.def"
#undef ZEL_IFC_RELATIONSHIP_GROUP
#undef ZEL_IFC_RELATIONSHIP

}  // namespace Relationship

}  // namespace Zel::AECSourceTypeUtils::IFC
