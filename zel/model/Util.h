// Small static helpers that producers and consumers share around the object
// model: reporting a file problem as an event, naming the kind of a B-rep
// body, joining an occurrence path, filling the sub-object and sub-entity
// maps, finding a numeric custom file property, making and checking UUID
// texts, and projecting a box onto a plane. None keeps state; each works
// only on its arguments.
//
// UUID texts are 32 lower-case hexadecimal digits in groups of 8, 4, 4, 4
// and 12 joined by "-":
//
//   Util::GenerateUUID();                      // random, version 4
//   Util::GenerateUUID(u"Site", u"wall-17");   // always the same, version 5
//   Util::IsUUID("{0123ABCD-0000-0000-0000-00000000000F}");
//                                              // "0123abcd-0000-0000-0000-00000000000f"
#pragma once

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"
#include "zel/events/ComponentRoleEnum.h"
#include "zel/events/FileException.h"  // FileErrorCodeEnum is nested: no forward declaration
#include "zel/model/BoundingBox2D.h"

namespace Zel {

class EditableDataIdToPersistentIdMap;
class EventManager;
class FileProperties;
class IBrep;
class IGlobalObjectId;
class PersistentIdSetSet;
class SubEntityToStylesMap;

class ZEL_API Util {
public:
    Util() = delete;

    // Fires one ExceptionEvent (type 0) holding a FileException with the
    // reporter, file name and code through manager; nothing without a
    // manager.
    static void AddFileException(const EventManager* manager, ComponentRoleEnum reporter, const UTF16String& fileName,
                                 FileException::FileErrorCodeEnum code);

    // "Solid", "Surface" or "Wire" for those body types, "Body" for every
    // other answer of brep->BrepType_ex(). brep must not be null.
    static UTF8String BrepTypeToString(IBrep* brep);

    // Replaces text by the ids of path in their order, separator between
    // neighbours (none before the first or after the last); an empty path
    // gives the empty text:
    //
    //   Util::ConvertPathToAString(path, text, "/");   // [a, b, c] -> "a/b/c"
    static void ConvertPathToAString(const IdSet& path, UTF8String& text, const UTF8String& separator);

    // What source.GlobalId() answers.
    static UTF8String CreateGlobalEntityId(IGlobalObjectId& source);

    // Enter ids (styles) for dataId (subEntityId) into map, unless they are
    // empty, in which case the map stays as it was.
    static void CreateSubObjectIdsMap(const UTF8String& dataId, const PersistentIdSetSet& ids,
                                      EditableDataIdToPersistentIdMap& map);
    static void CreateSubentityIdAttributeMap(const UTF8String& subEntityId, const IdSet& styles,
                                              SubEntityToStylesMap& map);

    // The value of the first custom property of properties that is a double
    // and named exactly name; 0 and value untouched when there is none or
    // properties is null.
    static IsValueSpecifiedEnum FindCustomProp(const FileProperties* properties, const UTF16String& name,
                                               double& value);

    // A new random UUID (ObjectUuid::GlobalId); empty when the system's
    // random source fails.
    static UTF16String GenerateUUID();
    // The name-based UUID (version 5) of name within the namespace named
    // namespaceName: the namespace is itself the version-5 UUID of its name
    // in the nil namespace, that name digested as four bytes per UTF-16 unit
    // (low byte, high byte, two zero bytes); name is digested as UTF-8. Both
    // are read up to their first zero unit.
    static UTF16String GenerateUUID(const UTF16String& namespaceName, const UTF16String& name);

    // The canonical text of a UUID written as 32 hexadecimal digits of either
    // case, with "-" after the 8th, 12th, 16th and 20th digit or none at all,
    // optionally inside "{" and "}", and nothing else; the empty text for
    // anything else. The text is read up to its first zero byte.
    static UTF8String IsUUID(const UTF8String& text);

    // The box in the plane's coordinates that covers the orthogonal
    // projections of the corners of the axis-aligned box spanned by corner1
    // and corner2 (in either order) onto the plane through origin with the
    // given normal. The plane's frame has its x axis along xDirection (which
    // should lie in the plane), its z axis along the normal and its y axis z
    // cross x. All zero when the normal or xDirection is zero within 1e-6.
    // Each pointer addresses three doubles.
    static BoundingBox2D ProjectBoundingBox(const double* corner1, const double* corner2, const double* origin,
                                            const double* normal, const double* xDirection);
};

}  // namespace Zel
